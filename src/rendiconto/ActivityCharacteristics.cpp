#include "rendiconto/ActivityCharacteristics.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/FinalReportFileLayouts.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "services/LoaderRun.h"

#include <QDate>

namespace {

using rendiconto::Campi;

// The ASCII digits of `testo` from `da` up to a character that is not one,
// at most `massimo` of them; -1 when there is none or more follow.
int cifre(QStringView testo, qsizetype& da, int massimo) {
    int valore = 0, lette = 0;
    while (da < testo.size() && testo[da] >= u'0' && testo[da] <= u'9') {
        if (++lette > massimo) return -1;
        valore = valore * 10 + (testo[da++].unicode() - u'0');
    }
    return lette == 0 ? -1 : valore;
}

// A date the service writes day/month/year; an empty field is no date.
kl::Variant dataGiornoMeseAnno(const QString& campo) {
    const QString testo = campo.trimmed();
    if (testo.isEmpty()) return kl::Variant::null();
    const QDate data = dataDaGiornoMeseAnno(testo);
    if (!data.isValid()) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("AggVerbali"));
    return kl::Variant(data);
}

// The columns that name a characteristic and a report.
rendiconto::ColonneChiave colonneCaratteristica() {
    return {{QStringLiteral("CodArgomento"), QStringLiteral("CodCaratteristica"), QStringLiteral("CodDiret"),
             QStringLiteral("IdAttivita")},
            {QStringLiteral("AnnGest")},
            {}};
}

rendiconto::ColonneChiave colonneVerbale() {
    return {{QStringLiteral("Operatore"), QStringLiteral("NumVerbale")},
            {QStringLiteral("Grup_Ope"), QStringLiteral("AnnGest"), QStringLiteral("NumPratica")},
            {}};
}

void scriviCaratteristica(rendiconto::RigheChiave& righe, kl::Recordset& rs, const Campi& c) {
    const QStringList numeri{rendiconto::intero(c[0]), rendiconto::intero(c[1]), rendiconto::intero(c[2]),
                             rendiconto::intero(c[5])};
    righe.scrivi(rs, rendiconto::chiaveCriterio(numeri, {c[3]}), [&](kl::Recordset& riga) {
        const auto& t = rendiconto::tracciato::kCaratteristiche;
        riga.setField(t[0], caricamento::inIntero(c[0]));
        riga.setField(t[1], caricamento::inIntero(c[1]));
        riga.setField(t[2], caricamento::inByte(c[2]));
        riga.setField(t[9], kl::Variant(c[9]));
        riga.setField(t[3], kl::Variant(c[3]));
        riga.setField(t[4], kl::Variant(c[4]));
        riga.setField(t[5], caricamento::inLong(c[5]));
        riga.setField(t[6], kl::Variant(c[6]));
        riga.setField(t[8], kl::Variant(c[8]));
        if (c[8] == QLatin1String("N") ||
            CampoInStringa(riga.field(u"RispostaCertificata"), QStringLiteral("str")).isEmpty())
            riga.setField(u"RispostaCertificata", kl::Variant(QString()));
    });
}

void scriviVerbale(rendiconto::RigheChiave& righe, kl::Recordset& rs, const Campi& c) {
    const auto chiave =
        rendiconto::chiaveCriterio({QString::number(g_Operatore), rendiconto::intero(c[2])}, {g_GrupOpe, c[8], c[1]});
    righe.scrivi(rs, chiave, [&](kl::Recordset& riga) {
        riga.setField(u"Grup_Ope", kl::Variant(g_GrupOpe));
        riga.setField(u"Operatore", kl::Variant::fromLong(g_Operatore));
        const auto& t = rendiconto::tracciato::kVerbali;
        riga.setField(t[8], kl::Variant(c[8]));
        riga.setField(t[0], caricamento::inLong(c[0]));
        riga.setField(t[1], kl::Variant(c[1]));
        riga.setField(t[2], caricamento::inLong(c[2]));
        riga.setField(t[3], dataGiornoMeseAnno(c[3]));
        riga.setField(t[4], kl::Variant(c[4].isEmpty() ? 0.0 : caricamento::numeroConPunto(c[4])));
        riga.setField(t[5], kl::Variant(c[5]));
        riga.setField(t[6], kl::Variant(c[6]));
        riga.setField(t[7], kl::Variant(c[7]));
    });
}

// Edits the row that each line names (the key of `colonne`), or adds one:
// the row is found by its key among the rows read once.
bool carica(ContestoCaricamentoRend& contesto, const QString& nome, const rendiconto::RitentaInDebug& ritenta,
            const QString& percorso, const QString& tabella, const rendiconto::ColonneChiave& colonne,
            const std::function<void(rendiconto::RigheChiave&, kl::Recordset&, const Campi&)>& scrivi) {
    return rendiconto::esegui(contesto, nome, ritenta, [&] {
        auto rs = g_dbKL5500->openRecordset(tabella, kl::RecordsetType::Dynaset);
        rendiconto::RigheChiave righe(colonne);
        rendiconto::Scorrimento modo;
        modo.togliSpazi = true;
        rendiconto::scorriFile(contesto, percorso, modo, [&](const Campi& c) { scrivi(righe, *rs, c); });
        rs->close();
        return true;
    });
}

}  // namespace

QDate dataDaGiornoMeseAnno(const QString& testo) {
    // The service writes its dates as one or two digits of day and month and
    // four of year: those are read directly, as the general parse costs more
    // than the rest of a line. Anything else, and a day the calendar lacks,
    // goes to the general parse, which has the last word on what is a date.
    qsizetype i = 0;
    const int giorno = cifre(testo, i, 2);
    if (giorno >= 0 && i < testo.size() && testo[i] == u'/') {
        ++i;
        const int mese = cifre(testo, i, 2);
        if (mese >= 0 && i < testo.size() && testo[i] == u'/') {
            const qsizetype inizioAnno = ++i;
            const int anno = cifre(testo, i, 4);
            if (anno >= 0 && i == testo.size() && i - inizioAnno == 4) {
                const QDate data(anno, mese, giorno);
                if (data.isValid()) return data;
            }
        }
    }
    return QDate::fromString(testo, QStringLiteral("d/M/yyyy"));
}

bool AggCaratteristiche(ContestoCaricamentoRend& contesto, const QString& percorso, const QString& tabella) {
    const rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::ModoEsecuzione,
                                             rendiconto::RitentaInDebug::Messaggio::Testo, QStringLiteral("Resume")};
    if (carica(contesto, QStringLiteral("AggCaratteristiche"), ritenta, percorso, tabella, colonneCaratteristica(),
               scriviCaratteristica))
        return true;
    kl::MsgBox(QStringLiteral("L'acquisizione dei dati delle Caratteristiche non è andata a buon fine."));
    return false;
}

bool AggVerbali(ContestoCaricamentoRend& contesto, const QString& percorso, const QString& tabella) {
    return carica(contesto, QStringLiteral("AggVerbali"), {}, percorso, tabella, colonneVerbale(), scriviVerbale);
}
