#include "core/ReceiptsConnection.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"

QString PasswordVX7310() {
    return kl::IniFile(kl::inProgramFolder(QStringLiteral("KL5500.ini")))
        .read(QStringLiteral("DATABASE ESTERNI"), QStringLiteral("Password_VX7310"), QString());
}

void ApriConnessioneVX7310(const QString& modo) {
    ChiudiConnessioneVX7310();
    kl::OpenOptions opzioni = kl::OpenOptions::sharedWith(PasswordVX7310());
    opzioni.exclusive = modo.toUpper() == QLatin1String("ESCLUSIVO");
    g_cnVX7310 = kl::Database::open(g_PathMdbVX7310, opzioni);
}

void ChiudiConnessioneVX7310() {
    if (g_cnVX7310 && g_cnVX7310->isOpen()) g_cnVX7310->close();
    g_cnVX7310.reset();
}
