#include "r1print/kit/R1Sez2WorkFile.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "core/Sez2TextLines.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/TextFile.h"

namespace {

const QString kFineRiga = QStringLiteral("\r\n");

}  // namespace

QString PercorsoFileTestoSez2() { return kl::programpath::inFolder(g_PathApp, QStringLiteral("temptxtSez2.txt")); }

int ScriviFileTestoSez2(const QString& testo) {
    QString resto = testo;
    QString contenuto;
    int righe = 0;
    while (!resto.isEmpty()) {
        contenuto += senzaSpaziAgliEstremi(ProssimaRigaSez2(resto)) + kFineRiga;
        ++righe;
    }
    kl::textfile::writeAll(PercorsoFileTestoSez2(), contenuto, kl::textfile::Encoding::Utf8);
    return righe;
}

QStringList LeggiPagineTestoSez2() {
    const QString contenuto = kl::textfile::readAll(PercorsoFileTestoSez2(), kl::textfile::Encoding::Utf8);
    // Only CR LF ends a line: a line feed alone belongs to its line, and no
    // line holds a carriage return (the rule breaks there).
    QStringList righe = contenuto.split(kFineRiga);
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    QStringList pagine;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (i % kRighePaginaSez2 == 0) pagine.append(QString());
        pagine.last() += kFineRiga + righe.at(i);
    }
    return pagine;
}

int RigheStampateSez2(const QString& testoPagina) {
    QString resto = testoPagina;
    int righe = 0;
    for (; !resto.isEmpty(); ++righe) ProssimaRigaSez2(resto);
    return righe;
}
