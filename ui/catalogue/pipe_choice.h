// SPDX-License-Identifier: GPL-3.0-or-later
// The pipe and material a calculation window took from the catalogue, the
// catalogue the windows share, and what the choice writes into the boxes.
#pragma once

#include "core/arm_rule.h"
#include "core/catalogue.h"
#include "core/check_record.h"
#include "core/input_field.h"
#include "core/pipe_choice.h"

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dilatany::ui {

/// The catalogue the windows share: the shipped one, then the user's file
/// `katalog.csv` in the program's configuration folder, then the office's
/// file the settings name (OfficeCatalogueSetting).
struct ProgramCatalogue {
    catalogue::Catalogue catalogue;
    std::vector<catalogue::Error> errors;
};
ProgramCatalogue LoadProgramCatalogue();

/// The program's catalogue as the windows share it: read when first asked
/// for, read again when the office's file in the settings changes. The
/// catalogue stays one object, so that a reference to it stays valid across
/// a reading; pointers to its rows do not, which is why the windows keep
/// keys. What was refused is handed out once.
class SharedCatalogue {
public:
    const catalogue::Catalogue &catalogue();
    /// What was refused in reading it, if not handed out yet: a file named
    /// in a message once is not named again on every opening of the dialog.
    std::vector<catalogue::Error> takeErrors();
    /// Reads the catalogue again from the files the settings name now and
    /// hands out what was refused in this reading.
    std::vector<catalogue::Error> reload();

private:
    std::unique_ptr<ProgramCatalogue> m_loaded;
    bool m_errorsTaken = false;
};

/// The message on rows or files of the catalogue that were refused: each
/// with its file, line and reason, and that the rest is used.
QString CatalogueErrorsText(const std::vector<catalogue::Error> &errors);

/// The user's catalogue file: katalog.csv in QStandardPaths::AppConfigLocation.
std::filesystem::path UserCatalogueFile();

/// The office's catalogue file the settings name; empty when none.
QString OfficeCatalogueSetting();
void SetOfficeCatalogueSetting(const QString &path);

/// The maker whose arm rule the user last chose for a material; empty: the default.
std::string RememberedMaker(std::string_view material);
void RememberMaker(std::string_view material, std::string_view maker);

/// The leg of the rule's result that `field` holds, with its least length in
/// the unit the box is typed in ("[m]" or "[mm]"); nothing where the rule does
/// not hold that box.
struct ArmMinimum {
    ArmLeg leg;
    double inBoxUnit = 0;
};
std::optional<ArmMinimum> ArmMinimumOf(const ArmRuleResult &rule, const InputField &field);

/// "Potrubí: PP-R S 3,2 / PN 16, 40 × 5,5; materiál: PP-R." or, once typed
/// over, "vlastní" in place of each part; empty where nothing was ever chosen.
std::string ChoiceSentence(const ChosenRows &rows, bool everChosen);

} // namespace dilatany::ui
