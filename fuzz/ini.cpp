// Private-profile files: every key the file shows is read, one is written and
// read back.

#include "FuzzSupport.h"

#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/IniLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::writeScratch(QStringLiteral("KL5500.ini"), fuzz::bytesOf(data, size));
    kl::IniFile ini(path);
    QString section = QStringLiteral("S");
    QString key = QStringLiteral("K");
    int keys = 0;
    for (const QString& line : kl::textfile::splitLines(fuzz::textOf(data, size))) {
        if (const auto name = kl::ini::sectionNameOf(line)) {
            section = *name;
        } else if (const auto entry = kl::ini::entryOf(line); entry && keys++ < 16) {
            key = entry->key;
            if (ini.read(section, key, QStringLiteral("d  ")).size() > 254)
                fuzz::invariantBroken("value past the buffer");
        }
    }
    ini.read(QStringLiteral("S"), QStringLiteral("K"), QString());
    if (!key.isEmpty() && ini.write(section, key, QStringLiteral("nuovo")) != 0) {
        if (ini.read(section, key, QString()) != QStringLiteral("nuovo"))
            fuzz::invariantBroken("written key not read back");
    }
    ini.write(QStringLiteral("Nuova Sezione"), QStringLiteral("Chiave"), QStringLiteral("v"));
    fuzz::clearScratch();
    return 0;
}
