#include "rendiconto/AttendanceRecalculation.h"

#include "core/ActivityLookups.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/AttendanceHours.h"
#include "rendiconto/EnrolmentChangeList.h"
#include "rendiconto/RendLoadContext.h"

namespace {

qint16 ore(const kl::Variant& valore) { return kl::CInt(valore); }
qint16 oreONulla(const kl::Variant& valore) { return kl::CInt(kl::Variant(CampoInNumero(valore))); }

QString iscrizione(qint32 idAttivita, const QString& codFiscale) {
    return QStringLiteral(" WHERE IdAttivita = ") + QString::number(idAttivita) + QStringLiteral(" AND CodFiscale = ") +
           sqlTesto(codFiscale);
}

void scriviPresenza(kl::Database& db, qint32 idAttivita, const QString& codFiscale, int presenza) {
    db.execute(QStringLiteral("UPDATE AllieviIscrizioni SET OrePresenza = ") + QString::number(presenza) +
                   iscrizione(idAttivita, codFiscale),
               kl::FailOnError);
}

// Every enrolment of the principal's modules; true when one was written.
bool ricalcolaModuli(kl::Database& db, qint32 accorpata) {
    const QString principale = QString::number(LeggiIdCorsoPrincipale(accorpata));
    const QString moduli = QStringLiteral("SELECT IdAttivita FROM Corsi WHERE IdCorsoPrincipale = ") + principale;
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT AllieviIscrizioni.IdAttivita, AllieviIscrizioni.CodFiscale FROM AllieviIscrizioni "
                       "WHERE AllieviIscrizioni.IdAttivita IN (") +
        moduli + QStringLiteral(")"));
    bool scritta = false;
    for (; !rs->eof(); rs->moveNext()) {
        const qint32 id = kl::CLng(rs->field(0));
        const QString codFiscale = CampoInStringa(rs->field(1), QStringLiteral("str"));
        const QString delTrainee = QStringLiteral(" FROM AllieviIscrizioni WHERE CodFiscale = ") +
                                   sqlTesto(codFiscale) + QStringLiteral(" AND IdAttivita IN (") + moduli +
                                   QStringLiteral(")");
        const qint16 piano = oreONulla(primoValoreONull(QStringLiteral("SELECT Sum(OreModulo)") + delTrainee));
        const qint16 assenze = oreONulla(primoValoreONull(QStringLiteral("SELECT Sum(OreAssenzaAnnue)") + delTrainee));
        const QString riga = iscrizione(accorpata, codFiscale);
        const qint16 credito =
            oreONulla(primoValoreONull(QStringLiteral("SELECT OreCredForm FROM AllieviIscrizioni") + riga));
        const qint16 riduzione =
            oreONulla(primoValoreONull(QStringLiteral("SELECT OreRiduzione FROM AllieviIscrizioni") + riga));
        scriviPresenza(db, id, codFiscale, OrePresenzaDelModulo(piano, riduzione, assenze, credito));
        scritta = true;
    }
    rs->close();
    return scritta;
}

void ricalcolaAttivita(kl::Database& db, qint32 id, qint16 rendOre) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT CodFiscale, OreRiduzione, OreAssenzaAnnue, OreCredForm FROM AllieviIscrizioni WHERE "
                       "IdAttivita = ") +
        QString::number(id) + QStringLiteral(" AND Ritirato = False AND OreAssenzaAnnue IS NOT NULL"));
    for (; !rs->eof(); rs->moveNext()) {
        const int valore = OrePresenzaDelModulo(rendOre, ore(rs->field(QStringLiteral("OreRiduzione"))),
                                                ore(rs->field(QStringLiteral("OreAssenzaAnnue"))),
                                                ore(rs->field(QStringLiteral("OreCredForm"))));
        scriviPresenza(db, id, CampoInStringa(rs->field(QStringLiteral("CodFiscale")), QStringLiteral("str")),
                       valore <= rendOre ? valore : rendOre);
    }
    rs->close();
}

}  // namespace

QString RicalcolaOrePresenzaPratica(ContestoCaricamentoRend& contesto, bool soloRicalcolo) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    {
        kl::Transaction transazione(db);
        const auto attivita =
            snapshotLocale(QStringLiteral("SELECT IdAttivita, RendOre FROM Corsi WHERE NumPratica = ") +
                           sqlTesto(g_NumPratica) + QStringLiteral(" AND FineCorso = True AND RendOre IS NOT NULL"));
        for (; !attivita->eof(); attivita->moveNext()) {
            const qint32 id = kl::CLng(attivita->field(0));
            if (CorsoAccorpatoDir13(id)) {
                const bool scritta = ricalcolaModuli(db, id);
                transazione.commit();
                if (scritta)
                    kl::MsgBox(
                        QStringLiteral("E' stato effettuato il calcolo automatico delle ore di presenza per gli "
                                       "allievi iscritti ai moduli."));
                return {};
            }
            ricalcolaAttivita(db, id, ore(attivita->field(1)));
        }
        attivita->close();
        transazione.commit();
    }

    contesto.ElencoOrePresenzaVariate.clear();
    if (soloRicalcolo) return {};
    if (!CaricaStringaIscriOre(contesto)) {
        QString errore = contesto.ErroreCaricamento;
        errore.remove(QStringLiteral("CaricaStringaIscriOre - "));
        kl::MsgBox(errore, kl::vbCritical, QStringLiteral("KL5500 errore durante aggiornamento allievi"));
        return {};
    }
    return contesto.ElencoOrePresenzaVariate;
}
