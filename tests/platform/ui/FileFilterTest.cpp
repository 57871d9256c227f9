#include "platform/ui/FileFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, OriginalPairsBecomeQtFilters) {
    const std::pair<QString, QString> cases[] = {
        {"File di testo|*.txt", "File di testo (*.txt)"},
        {"Database|*.mdb|Tutti i file|*.*", "Database (*.mdb);;Tutti i file (*.*)"},
        {"Archivi|*.zip;*.ZIP", "Archivi (*.zip *.ZIP)"},
        // The description already shows its patterns: not given twice.
        {"Testo (*.txt)|*.txt", "Testo (*.txt)"},
        {"Fogli (*.xls;*.xlsx)|*.xls;*.xlsx", "Fogli (*.xls *.xlsx)"},
        {"", ""},
    };
    for (const auto& [original, qt] : cases) EXPECT_EQ(kl::qtFileFilter(original), qt) << original.toStdString();
}

}  // namespace
