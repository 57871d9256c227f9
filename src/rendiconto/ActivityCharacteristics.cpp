#include "rendiconto/ActivityCharacteristics.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ReplyFields.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/FinalReportFileLayouts.h"
#include "rendiconto/LineFields.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"

#include <QDate>
#include <QFileInfo>

#include <span>
#include <vector>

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

// The sizes of the columns of a file's fields in `rs`, found once for all
// its lines, as the text readers take them: a memo holds any length, and
// so does a column the table lacks (writing it raises 3265, as its name
// would); a column of another kind has 0 (no text is read for it).
using Dimensioni = std::vector<qsizetype>;

Dimensioni dimensioni(const kl::Recordset& rs, std::span<const char16_t* const> tracciato) {
    Dimensioni d;
    for (const char16_t* nome : tracciato) {
        const int colonna = nome ? rs.fieldIndex(nome) : -1;
        const int tipo = colonna < 0 ? kl::dbType::Memo : rs.fieldType(colonna);
        d.push_back(tipo == kl::dbType::Memo ? -1 : tipo == kl::dbType::Text ? rs.fieldSize(colonna) : 0);
    }
    return d;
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

// Every field of a line is read by its reader, within its column's range or
// size, before the row is looked for: a refused one fails the file.
void scriviCaratteristica(rendiconto::RigheChiave& righe, kl::Recordset& rs, const Dimensioni& d,
                          const CampiDiRiga& campi) {
    const auto& t = rendiconto::tracciato::kCaratteristiche;
    const qint16 argomento = qint16(campi.intero(1, QString::fromUtf16(t[0]), kMassimoInteger));
    const qint16 caratteristica = qint16(campi.intero(2, QString::fromUtf16(t[1]), kMassimoInteger));
    const quint8 direttiva = quint8(campi.intero(3, QString::fromUtf16(t[2]), kMassimoByte));
    const QString anno = campi.testo(4, QString::fromUtf16(t[3]), d[3]);
    const QString descrizione = campi.testoFino(5, QString::fromUtf16(t[4]), d[4]);
    const qint32 idAttivita = campi.intero(6, QString::fromUtf16(t[5]), kMassimoLong);
    const QString risposta = campi.testoFino(7, QString::fromUtf16(t[6]), d[6]);
    const QString validata = campi.testoFino(9, QString::fromUtf16(t[8]), d[8]);
    const QString pratica = campi.testo(10, QString::fromUtf16(t[9]), d[9]);
    const auto chiave = rendiconto::chiaveCriterio({QString::number(argomento), QString::number(caratteristica),
                                                    QString::number(direttiva), QString::number(idAttivita)},
                                                   {anno});
    righe.scrivi(rs, chiave, [&](kl::Recordset& riga) {
        riga.setField(t[0], kl::Variant::fromInteger(argomento));
        riga.setField(t[1], kl::Variant::fromInteger(caratteristica));
        riga.setField(t[2], kl::Variant::fromByte(direttiva));
        riga.setField(t[9], kl::Variant(pratica));
        riga.setField(t[3], kl::Variant(anno));
        riga.setField(t[4], kl::Variant(descrizione));
        riga.setField(t[5], kl::Variant::fromLong(idAttivita));
        riga.setField(t[6], kl::Variant(risposta));
        riga.setField(t[8], kl::Variant(validata));
        if (validata == QLatin1String("N") ||
            CampoInStringa(riga.field(u"RispostaCertificata"), QStringLiteral("str")).isEmpty())
            riga.setField(u"RispostaCertificata", kl::Variant(QString()));
    });
}

void scriviVerbale(rendiconto::RigheChiave& righe, kl::Recordset& rs, const Dimensioni& d, const CampiDiRiga& campi) {
    const auto& t = rendiconto::tracciato::kVerbali;
    const qint32 convenzione = campi.intero(1, QString::fromUtf16(t[0]), kMassimoLong);
    const QString pratica = campi.testo(2, QString::fromUtf16(t[1]), d[1]);
    const qint32 numero = campi.intero(3, QString::fromUtf16(t[2]), kMassimoLong);
    // An empty date is written as none, which the column refuses.
    const QString data = campi.data(4, QString::fromUtf16(t[3]));
    const double punteggio = campi.numeroConPunto(5, QString::fromUtf16(t[4]));
    const QString note = campi.testoFino(6, QString::fromUtf16(t[5]), d[5]);
    const QString osservazioni = campi.testoFino(7, QString::fromUtf16(t[6]), d[6]);
    const QString esito = campi.testoFino(8, QString::fromUtf16(t[7]), d[7]);
    const QString anno = campi.testo(9, QString::fromUtf16(t[8]), d[8]);
    const auto chiave =
        rendiconto::chiaveCriterio({QString::number(g_Operatore), QString::number(numero)}, {g_GrupOpe, anno, pratica});
    righe.scrivi(rs, chiave, [&](kl::Recordset& riga) {
        riga.setField(u"Grup_Ope", kl::Variant(g_GrupOpe));
        riga.setField(u"Operatore", kl::Variant::fromLong(g_Operatore));
        riga.setField(t[8], kl::Variant(anno));
        riga.setField(t[0], kl::Variant::fromLong(convenzione));
        riga.setField(t[1], kl::Variant(pratica));
        riga.setField(t[2], kl::Variant::fromLong(numero));
        riga.setField(t[3], data.isEmpty() ? kl::Variant::null() : kl::Variant(dataDaGiornoMeseAnno(data)));
        riga.setField(t[4], kl::Variant(punteggio));
        riga.setField(t[5], kl::Variant(note));
        riga.setField(t[6], kl::Variant(osservazioni));
        riga.setField(t[7], kl::Variant(esito));
    });
}

// Edits the row that each line names (the key of `colonne`), or adds one:
// the row is found by its key among the rows read once. The fields are
// named after the file and its service.
bool carica(ContestoCaricamentoRend& contesto, const QString& nome, const rendiconto::RitentaInDebug& ritenta,
            const QString& percorso, const QString& tabella, const rendiconto::ColonneChiave& colonne,
            std::span<const char16_t* const> tracciato,
            const std::function<void(rendiconto::RigheChiave&, kl::Recordset&, const Dimensioni&, const CampiDiRiga&)>&
                scrivi) {
    const QString nomeFile = QFileInfo(percorso).fileName();
    const QString servizio = ServizioDelFile(nomeFile);
    return rendiconto::esegui(contesto, nome, ritenta, [&] {
        auto rs = g_dbKL5500->openRecordset(tabella, kl::RecordsetType::Dynaset);
        rendiconto::RigheChiave righe(colonne);
        const Dimensioni d = dimensioni(*rs, tracciato);
        rendiconto::Scorrimento modo;
        modo.togliSpazi = true;
        rendiconto::scorriFile(contesto, percorso, modo,
                               [&](const Campi& c) { scrivi(righe, *rs, d, CampiDiRiga(c, nomeFile, servizio)); });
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
               rendiconto::tracciato::kCaratteristiche, scriviCaratteristica))
        return true;
    kl::MsgBox(QStringLiteral("L'acquisizione dei dati delle Caratteristiche non è andata a buon fine."));
    return false;
}

bool AggVerbali(ContestoCaricamentoRend& contesto, const QString& percorso, const QString& tabella) {
    return carica(contesto, QStringLiteral("AggVerbali"), {}, percorso, tabella, colonneVerbale(),
                  rendiconto::tracciato::kVerbali, scriviVerbale);
}
