#include "receipts/ControlRule.h"

#include "core/CentsTolerance.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/ui/Dialogs.h"

#include <cmath>

QString regolaDirettiva(const QString& campo) {
    return CampoInStringa(primoValore(QStringLiteral("SELECT ") + campo +
                                          QStringLiteral(" FROM Direttiva WHERE CodDiret = ") +
                                          QString::number(g_CodDiret) + QStringLiteral(" AND AnnGest = ") +
                                          sqlTesto(g_AnnGest),
                                      campo),
                          QStringLiteral("str"));
}

void avvisaDirettivaNonAggiornata() {
    kl::MsgBox(QStringLiteral("La tabella delle direttive non è aggiornata, non è possibile procedere con i "
                              "controlli.") +
               kACapo + QStringLiteral("E' necessario procedere allo scarico delle tabelle di decodifica."));
}

bool differenzaOltre(double a, double b, double tolleranza) {
    return !entroCentesimi(a, b, static_cast<int>(std::lround(tolleranza * 100)));
}
