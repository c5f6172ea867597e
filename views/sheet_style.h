// SPDX-License-Identifier: GPL-3.0-or-later
// How the calculation sheet looks, read by both of its writers: the CSS of
// its HTML page (views/report.cpp) and the painter of its PDF pages
// (ui/sheet/). Colours as 0xRRGGBB, font sizes in points, the page's margins
// in millimetres. What the two media size each in their own way (the page's
// lengths in millimetres, the PDF's in points, cut to its line layout) stands
// apart at the end, under the medium that uses it.
#pragma once

#include <cstdint>

namespace dilatany::views::sheet_style {

// Colours.
inline constexpr std::uint32_t kText = 0x000000;
inline constexpr std::uint32_t kFailure = 0xff0000; // a failing value, the verdict "Nevyhovuje", a fault
inline constexpr std::uint32_t kRule = 0x888888;    // cell frames, the rules of the running header and footer
inline constexpr std::uint32_t kMuted = 0x555555;   // the captions of the signature lines, escapes
inline constexpr std::uint32_t kShading = 0xeeeeee; // a table's header row

/// What a text of the sheet is.
enum class TextRole {
    Heading,      // the sheet's heading, bold
    SectionTitle, // a section's title, bold, ruled below
    Body,         // paragraphs and table cells
    Verdict,      // the verdict paragraph, bold
    VerdictCell,  // the verdict in a table, bold
    Running,      // the running header and the footer
};

/// The font size of a role, in points.
constexpr double FontSize(TextRole role)
{
    switch (role) {
    case TextRole::Heading: return 14;
    case TextRole::SectionTitle: return 10.5;
    case TextRole::Body: return 9;
    case TextRole::Verdict: return 12;
    case TextRole::VerdictCell: return 10;
    case TextRole::Running: return 8;
    }
    return 9;
}

// The margins of the A4 page.
inline constexpr double kPageWidthMm = 210;
inline constexpr double kMarginTopMm = 12;
inline constexpr double kMarginBottomMm = 12;
inline constexpr double kMarginSideMm = 15;

/// The text's width between the side margins.
inline constexpr double kTextWidthMm = kPageWidthMm - 2 * kMarginSideMm;

/// The chart is never taller than this.
inline constexpr double kChartMaxHeightMm = 110;

// Sizes the HTML page gives by its own CSS box model.
namespace html {
inline constexpr double kHashFontPt = 8.5;
inline constexpr double kSmallFontPt = 8; // the signature lines' captions, escapes
inline constexpr double kRuleMm = 0.2;    // cell frames, the running rules, the line to sign on
inline constexpr double kTitleRuleMm = 0.3;
inline constexpr double kSignatureBoxMm = 14;
inline constexpr double kCellPaddingMm = 1.5, kCellPaddingVerticalMm = 0.6; // a table's cells
inline constexpr double kMetaPaddingMm = 2, kMetaPaddingVerticalMm = 0.5;   // the project block's cells
inline constexpr double kHeadingMarginMm = 2;                               // above and below the heading
inline constexpr double kTitleMarginAboveMm = 3, kTitleMarginBelowMm = 1.5;
inline constexpr double kParagraphMarginMm = 1, kVerdictMarginMm = 1.5; // above and below
inline constexpr double kRunningGapMm = 1;                              // between a running text and its rule
inline constexpr double kFooterMarginMm = 4;                            // above the footer's rule
} // namespace html

// Sizes the PDF's painter gives, in points unless named otherwise.
namespace pdf {
inline constexpr double kHashFontPt = 8;
inline constexpr double kSmallFontPt = 7.5; // the signature lines' captions
inline constexpr double kRulePt = 0.5;      // cell frames, the running rules, the signature boxes
inline constexpr double kTitleRulePt = 0.8;
inline constexpr double kSignLinePt = 0.6;
inline constexpr double kSignatureStripMm = 15;
inline constexpr double kCellPaddingPt = 4, kCellPaddingVerticalPt = 1.8; // a table's cells
inline constexpr double kMetaPaddingPt = 2, kMetaPaddingVerticalPt = 1;   // the project block's cells
inline constexpr double kSignaturePaddingPt = 4, kSignaturePaddingVerticalPt = 2;
inline constexpr double kSpaceAfterItemPt = 4; // below a table, a paragraph, the signatures
inline constexpr double kSpaceAfterFigurePt = 3;
inline constexpr double kSpaceAfterHeadingPt = 4;
inline constexpr double kSpaceAboveTitlePt = 4, kTitleRuleGapPt = 1, kSpaceBelowTitleRulePt = 3;
inline constexpr double kHeaderBandPt = 20; // from the page's top to where its text begins
inline constexpr double kFooterBandPt = 17; // from where its text ends to the page's bottom
} // namespace pdf

} // namespace dilatany::views::sheet_style
