#include "r1print/kit/R1Addressee.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/IniProcedures.h"
#include "core/ProgramPictures.h"
#include "core/SqlLiterals.h"
#include "platform/db/Recordset.h"

DestinatarioR1 leggiDestinatarioR1(const QString& provincia) {
    DestinatarioR1 d;
    d.nome = QStringLiteral("Regione Valdorna");
    const QString codice = provincia.trimmed().toUpper();
    if (!codice.isEmpty() && codice != QLatin1String("RV")) {
        const QString provinciaNome = LeggiINI(QStringLiteral("PROVINCE"), codice).trimmed();
        if (!provinciaNome.isEmpty()) {
            d.nome = QStringLiteral("Provincia di ") + provinciaNome;
            d.logo = loghiProvince().value(codice);
        }
    }
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM ProvinceIndir WHERE PROV = ") +
                                             sqlTesto(codice.isEmpty() ? QStringLiteral("RV") : codice));
    if (!rs->eof()) {
        const auto campo = [&rs](const char* nome) {
            return CampoInStringa(rs->field(QString::fromLatin1(nome)), QStringLiteral("str"));
        };
        d.direzione = campo("Direzione");
        d.settore = campo("Settore");
        d.indirizzo = campo("Indirizzo");
        d.cap = campo("CAP");
        d.comune = campo("Comune");
    }
    return d;
}
