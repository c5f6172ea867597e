// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/catalogue_file.h"

#include "files/disk_file.h"
#include "files/shipped_catalogue.h"

#include <system_error>

namespace dilatany::files {
namespace {

// A catalogue is a few hundred lines; anything far larger is not one.
constexpr std::size_t kCatalogueLimit = 4 * 1024 * 1024;

std::string NameOf(const std::filesystem::path &file)
{
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

} // namespace

std::string_view ShippedCatalogueText()
{
    return kShippedCatalogue;
}

std::filesystem::path UserCatalogueFile(const std::filesystem::path &configFolder)
{
    return configFolder / "katalog.csv";
}

void AddCatalogueFile(catalogue::Catalogue &into, const std::filesystem::path &file, catalogue::Origin origin,
                      std::vector<catalogue::Error> &errors)
{
    const std::string name = NameOf(file);
    const ReadOutcome read = ReadRegularFile(file, kCatalogueLimit);
    switch (read.status) {
    case ReadStatus::Read: into.Add(read.bytes, name, origin, errors); return;
    case ReadStatus::CannotOpen: errors.push_back(catalogue::FileError(name, "soubor nelze otevřít")); return;
    case ReadStatus::NotRegularFile: errors.push_back(catalogue::FileError(name, "není to obyčejný soubor")); return;
    case ReadStatus::TooLarge:
        errors.push_back(catalogue::FileError(name, "soubor je na katalog příliš velký"));
        return;
    }
}

LoadedCatalogue LoadCatalogue(const std::optional<std::filesystem::path> &userFile,
                              const std::optional<std::filesystem::path> &officeFile)
{
    LoadedCatalogue loaded;
    loaded.catalogue.Add(ShippedCatalogueText(), std::string(kShippedCatalogueName), catalogue::Origin::Shipped,
                         loaded.errors);
    std::error_code ec;
    if (userFile && std::filesystem::exists(*userFile, ec))
        AddCatalogueFile(loaded.catalogue, *userFile, catalogue::Origin::User, loaded.errors);
    if (officeFile)
        AddCatalogueFile(loaded.catalogue, *officeFile, catalogue::Origin::Office, loaded.errors);
    return loaded;
}

} // namespace dilatany::files
