#include "rendiconto/EnrolmentReload.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/LineFields.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "services/LoaderRun.h"

#include <QHash>
#include <QSet>

#include <array>

#include <memory>
#include <optional>

namespace {

using rendiconto::Campi;

const QString kFileIscrizioni = QStringLiteral("RenIscri.tx1");
const QString kDidascaliaCancella = QStringLiteral("Caricamento RenIscri.tx1  -  Cancellazione Iscrizioni");

// Field 1 of a line of RenIscri.tx1, a whole number of the Long range, as
// written into statements and searches.
QString idAttivita(const Campi& c) {
    const CampiDiRiga campi(c, kFileIscrizioni, ServizioDelFile(kFileIscrizioni));
    return QString::number(campi.intero(1, QStringLiteral("IdAttivita"), kMassimoLong));
}

bool cancella(ContestoCaricamentoRend& contesto, const QString& nome, bool soloNonFiniti) {
    return rendiconto::esegui(contesto, nome, {}, [&] {
        // An activity listed again is skipped: its course's flag is as it
        // was, and its enrolments are gone already.
        QSet<QString> viste;
        // Whether a course has ended is read once for all of them, at the
        // first activity, and each activity's course found by its key: the
        // pass deletes only enrolments, so the courses stay as read.
        std::unique_ptr<kl::Recordset> corsi;
        rendiconto::RigheChiave righeCorsi({QStringLiteral("IdAttivita")});
        rendiconto::scorriFile(contesto, kFileIscrizioni, {kDidascaliaCancella}, [&](const Campi& c) {
            const QString id = idAttivita(c);
            if (viste.contains(id)) return;
            viste.insert(id);
            if (soloNonFiniti) {
                if (!corsi)
                    corsi = g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita, FineCorso FROM Corsi"),
                                                      kl::RecordsetType::Snapshot);
                const auto chiave = rendiconto::chiaveCriterio({id});
                const auto corso = chiave ? righeCorsi.trova(*corsi, *chiave) : std::nullopt;
                if (!corso) return;
                corsi->setBookmark(*corso);
                if (kl::CBool(corsi->field(u"FineCorso"))) return;
            }
            g_dbKL5500->execute(QStringLiteral("DELETE * FROM AllieviIscrizioni WHERE IdAttivita=") + id,
                                kl::FailOnError);
        });
        return true;
    });
}

// The courses that interventions name as theirs (IdCorsoPadre of the rows
// of type 'I'), read once: none when one of them is no whole number, so
// that every course's interventions are then looked for.
std::optional<QSet<qint64>> padriDegliInterventi() {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT IdCorsoPadre FROM Corsi WHERE TipoAttivita='I'"),
                                              kl::RecordsetType::Snapshot);
    QSet<qint64> padri;
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant padre = rs->field(0);
        switch (padre.type()) {
        case kl::Variant::Type::Null: break;
        case kl::Variant::Type::Byte:
        case kl::Variant::Type::Integer:
        case kl::Variant::Type::Long: padri.insert(padre.integerValue()); break;
        default: return std::nullopt;
        }
    }
    return padri;
}

// The course ends, and its interventions with it. The courses and their
// interventions are as they were when the load began (only their end is
// written meanwhile): the interventions are looked for only for a course
// that one of them names, as for another the statement would change
// nothing.
// `soloAmmessi` keeps both statements to the rows the load may write.
void marcaFineCorso(const QString& id, std::optional<std::optional<QSet<qint64>>>& padri, const QString& soloAmmessi) {
    g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET FineCorso=True WHERE IdAttivita=") + id + soloAmmessi,
                        kl::FailOnError);
    if (!padri) padri = padriDegliInterventi();
    if (*padri && !(*padri)->contains(id.toLongLong())) return;
    g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET FineCorso=True WHERE TipoAttivita='I' AND IdCorsoPadre=") +
                            id + soloAmmessi,
                        kl::FailOnError);
}

QString esitoDelCodice(const QString& codice, bool* noto) {
    static const QHash<QString, QString> esiti = {{QStringLiteral("I"), QStringLiteral("IDONEO")},
                                                  {QStringLiteral("N"), QStringLiteral("NON IDONEO")},
                                                  {QStringLiteral("A"), QStringLiteral("ASSENTE")},
                                                  {QStringLiteral("H"), QStringLiteral("ATTESTATO DI FREQUENZA")},
                                                  {QString(), QString()}};
    *noto = esiti.contains(codice);
    return esiti.value(codice);
}

// The enrolment columns a line writes or looks at, found once by name for
// all the lines (-1 for a column the table lacks: writing or reading it
// raises 3265, as its name would).
struct ColonneIscrizione {
    explicit ColonneIscrizione(const kl::Recordset& rs)
        : idAttivita(rs.fieldIndex(u"IdAttivita")),
          codFiscale(rs.fieldIndex(u"CodFiscale")),
          ritirato(rs.fieldIndex(u"Ritirato")),
          ammesso(rs.fieldIndex(u"Ammesso")),
          esitoFinale(rs.fieldIndex(u"EsitoFinale")),
          uditore(rs.fieldIndex(u"Uditore")),
          costoOrario(rs.fieldIndex(u"CostoOrario")),
          costoOrarioEuro(rs.fieldIndex(u"CostoOrarioEuro")),
          phaisingOut(rs.fieldIndex(u"PhaisingOut")),
          oreAssenzaAnnue(rs.fieldIndex(u"OreAssenzaAnnue")),
          oreCredForm(rs.fieldIndex(u"OreCredForm")),
          oreRiduzione(rs.fieldIndex(u"OreRiduzione")),
          descArticolo(rs.fieldIndex(u"DescArticolo")) {}
    int idAttivita, codFiscale, ritirato, ammesso, esitoFinale, uditore, costoOrario, costoOrarioEuro, phaisingOut,
        oreAssenzaAnnue, oreCredForm, oreRiduzione, descArticolo;
};

// The final data of one record; `conRitiro` reads the withdrawal mark of
// field 12.
void scriviEsito(kl::Recordset& rs, const ColonneIscrizione& col, const Campi& c, bool conRitiro) {
    const bool ritiro = conRitiro && !c[11].isEmpty();
    const bool ammesso = senzaSpaziAgliEstremi(c[3]) == QLatin1String("S");
    rs.setField(col.ritirato, kl::Variant(senzaSpaziAgliEstremi(c[2]) == QLatin1String("S") || ritiro));
    QString valoreAmmesso = QStringLiteral("N");
    if (ammesso)
        valoreAmmesso = QStringLiteral("S");
    else if (ritiro)
        valoreAmmesso.clear();
    else if (conRitiro && !c[4].isEmpty())
        valoreAmmesso = QStringLiteral("S");
    rs.setField(col.ammesso, kl::Variant(valoreAmmesso));
    bool noto = false;
    const QString esito = esitoDelCodice(senzaSpaziAgliEstremi(c[4]), &noto);
    if (ritiro)
        rs.setField(col.esitoFinale, kl::Variant(QString()));
    else if (noto)
        rs.setField(col.esitoFinale, kl::Variant(esito));
}

// Fields 7 to 9, the absence, training-credit and reduction hours: whole
// numbers of hours from 0 to 32,767, read before the row changes.
std::array<kl::Variant, 3> oreIscrizione(const CampiDiRiga& campi) {
    const auto ore = [&](int n, const char* nome) {
        return kl::Variant::fromInteger(
            static_cast<qint16>(campi.intero(n, QString::fromLatin1(nome), kMassimoInteger)));
    };
    return {ore(7, "OreAssenzaAnnue"), ore(8, "OreCredForm"), ore(9, "OreRiduzione")};
}

void scriviIscrizione(kl::Recordset& rs, const ColonneIscrizione& col, const Campi& c, bool conRitiro,
                      const std::array<kl::Variant, 3>& ore) {
    scriviEsito(rs, col, c, conRitiro);
    rs.setField(col.uditore, kl::Variant(senzaSpaziAgliEstremi(c[5]) == QLatin1String("S")));
    if (rs.field(col.costoOrario).isNull()) rs.setField(col.costoOrario, kl::Variant(0.0));
    if (rs.field(col.costoOrarioEuro).isNull()) rs.setField(col.costoOrarioEuro, kl::Variant(0.0));
    if (rs.field(col.phaisingOut).isNull()) rs.setField(col.phaisingOut, kl::Variant(QString()));
    rs.setField(col.oreAssenzaAnnue, ore[0]);
    rs.setField(col.oreCredForm, ore[1]);
    rs.setField(col.oreRiduzione, ore[2]);
    static const QStringList articoli = {QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19"),
                                         QStringLiteral("20")};
    rs.setField(col.descArticolo, kl::Variant(articoli.contains(c[9]) ? c[10] : QString()));
}

}  // namespace

bool CancellaIscri(ContestoCaricamentoRend& contesto) {
    return cancella(contesto, QStringLiteral("CancellaIscri"), true);
}

bool CancellaIscriAllievi(ContestoCaricamentoRend& contesto) {
    return cancella(contesto, QStringLiteral("CancellaIscriAllievi"), false);
}

bool CaricaIscrizioni(ContestoCaricamentoRend& contesto, const OpzioniIscrizioni& opzioni) {
    return rendiconto::esegui(contesto, QStringLiteral("CaricaIscri"), opzioni.ritenta, [&] {
        auto iscrizioni = g_dbKL5500->openRecordset(opzioni.tabella, kl::RecordsetType::Dynaset);
        const ColonneIscrizione colonne(*iscrizioni);
        const auto corsi = rendiconto::idCorsiMemorizzati();
        // The enrolment of a line and its course are found by their keys
        // among the rows read once; an activity is marked ended once, as
        // marking it again changes nothing. An added enrolment is told
        // under the line's key: its activity is written as the number the
        // key was read from (field 1 as a Long) and its tax code as the key
        // has it.
        rendiconto::RigheChiave righeIscrizioni(
            rendiconto::ColonneChiave{{QStringLiteral("IdAttivita")}, {QStringLiteral("CodFiscale")}, {}});
        rendiconto::RigheChiave righeCorsi({QStringLiteral("IdAttivita")});
        QSet<QString> finite;
        std::optional<std::optional<QSet<qint64>>> padri;
        const RegolaAttivitaRicarica regola(opzioni.attivita);
        const bool intero =
            rendiconto::scorriFileFinoARifiuto(contesto, opzioni.nomeFile,
                                               {QStringLiteral("Caricamento RenIscri.tx1  -  Iscrizione Allievi")},
                                               [&](const Campi& c) {
                                                   const CampiDiRiga campi(c, opzioni.nomeFile,
                                                                           ServizioDelFile(opzioni.nomeFile));
                                                   const qint32 numero =
                                                       campi.intero(1, QStringLiteral("IdAttivita"), kMassimoLong);
                                                   const std::array<kl::Variant, 3> ore = oreIscrizione(campi);
                                                   const QString id = QString::number(numero);
                                                   if (!regola.ammette(contesto, QStringLiteral("CaricaIscri"),
                                                                       id.toLongLong()))
                                                       return false;
                                                   if (!finite.contains(id)) {
                                                       marcaFineCorso(id, padri, regola.soloCorsiAmmessi());
                                                       finite.insert(id);
                                                   }
                                                   const QString codFiscale = senzaSpaziAgliEstremi(c[1]);
                                                   const auto corsoLocale = [&] {
                                                       const auto corso = rendiconto::chiaveCriterio({id});
                                                       return corso && righeCorsi.trova(*corsi, *corso).has_value();
                                                   };
                                                   righeIscrizioni.scriviSe(
                                                       *iscrizioni, rendiconto::chiaveCriterio({id}, {codFiscale}),
                                                       corsoLocale,
                                                       [&](kl::Recordset& rs) {
                                                           if (rs.editMode() == kl::EditMode::Add) {
                                                               rs.setField(colonne.idAttivita,
                                                                           kl::Variant::fromLong(numero));
                                                               rs.setField(colonne.codFiscale, kl::Variant(codFiscale));
                                                           }
                                                           scriviIscrizione(rs, colonne, c, opzioni.conRitiro, ore);
                                                       },
                                                       /*scritta=*/true);
                                                   return true;
                                               });
        iscrizioni->close();
        return intero;
    });
}

bool CaricaIscri(ContestoCaricamentoRend& contesto) { return CaricaIscrizioni(contesto, {}); }

bool CaricaIscri607(ContestoCaricamentoRend& contesto) {
    OpzioniIscrizioni opzioni;
    opzioni.conRitiro = false;
    return CaricaIscrizioni(contesto, opzioni);
}
