// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the markup the views write, shared by the tests of the views and
// of the checker: balanced XML with quoted attributes, and the cells of HTML
// tables.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace dilatany::test {

// Elements of an XML document, each checked for balance and quoted attributes.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
};

inline std::vector<XmlElement> ParseXml(const std::string &text)
{
    std::vector<XmlElement> elements;
    std::vector<std::string> open;
    std::size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string::npos) {
        const std::size_t end = text.find('>', pos);
        EXPECT_NE(end, std::string::npos);
        if (end == std::string::npos)
            break;
        std::string tag = text.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        if (tag.starts_with("?") || tag.starts_with("!"))
            continue;
        if (tag.starts_with("/")) {
            EXPECT_FALSE(open.empty());
            if (open.empty())
                break;
            EXPECT_EQ(tag.substr(1), open.back());
            open.pop_back();
            continue;
        }
        const bool selfClosing = tag.ends_with("/");
        if (selfClosing)
            tag.pop_back();
        XmlElement element;
        std::smatch m;
        std::regex_search(tag, m, std::regex("^([A-Za-z][\\w:-]*)"));
        element.name = m[1];
        std::string rest = m.suffix();
        const std::regex attribute("^\\s+([\\w:-]+)=\"([^\"<&]*)\"");
        while (std::regex_search(rest, m, attribute)) {
            element.attributes[m[1]] = m[2];
            rest = m.suffix();
        }
        EXPECT_TRUE(std::regex_match(rest, std::regex("\\s*"))) << "in <" << tag << ">";
        if (!selfClosing)
            open.push_back(element.name);
        elements.push_back(element);
    }
    EXPECT_TRUE(open.empty());
    return elements;
}

// The texts of the table cells of a page, in order, with the entities undone.
inline std::vector<std::string> Cells(const std::string &html)
{
    std::vector<std::string> cells;
    const std::regex cell("<td[^>]*>([^<]*)</td>");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), cell); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[1];
        for (const auto &[entity, c] : std::vector<std::pair<std::string, std::string>>{
                 {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}})
            for (std::size_t p; (p = text.find(entity)) != std::string::npos;)
                text.replace(p, entity.size(), c);
        cells.push_back(text);
    }
    return cells;
}

inline bool HasRow(const std::vector<std::string> &cells, const std::vector<std::string> &row)
{
    for (std::size_t n = 0; n + row.size() <= cells.size(); ++n)
        if (std::equal(row.begin(), row.end(), cells.begin() + static_cast<std::ptrdiff_t>(n)))
            return true;
    return false;
}

} // namespace dilatany::test
