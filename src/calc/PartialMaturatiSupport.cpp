#include "calc/PartialMaturatiSupport.h"

#include "calc/BoundReads.h"
#include "calc/StoredAmounts.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/ToldError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>
#include <charconv>

namespace partial_maturati_detail {

namespace {

// The mapping rows of the working-context directive and year in `tabella`:
// `colonne` of the rows, with `altri` conditions (on the bound `valori`)
// and the order given.
std::unique_ptr<kl::Recordset> righeMappa(const QString& tabella, const QString& colonne, const QString& dichiarati,
                                          const QString& altri, const QString& ordine, kl::Parameters valori) {
    valori.append({QStringLiteral("pCodDiret"), kl::Variant::fromLong(g_CodDiret)});
    valori.append({QStringLiteral("pAnnGest"), kl::Variant(g_AnnGest)});
    return calc_bound_reads::snapshotLegato(QStringLiteral("PARAMETERS [pCodDiret] Long, [pAnnGest] Text(255)") +
                                                dichiarati + QStringLiteral("; SELECT ") + colonne +
                                                QStringLiteral(" FROM ") + tabella +
                                                QStringLiteral(" WHERE CodDiret = [pCodDiret] AND AnnGest = "
                                                               "[pAnnGest]") +
                                                altri + QStringLiteral(" ORDER BY ") + ordine,
                                            valori);
}

}  // namespace

std::optional<std::pair<int, int>> macrovoce(const QString& tabella, int codGruppo, int codSpesa) {
    const auto rs = righeMappa(tabella, QStringLiteral("Cod_Gruppo_M, Cod_Spesa_M"),
                               QStringLiteral(", [pCodGruppo] Long, [pCodSpesa] Long"),
                               QStringLiteral(" AND Cod_Gruppo = [pCodGruppo] AND Cod_Spesa = [pCodSpesa]"),
                               QStringLiteral("Cod_Gruppo_M, Cod_Spesa_M"),
                               calc_bound_reads::numeriLong({{"pCodGruppo", codGruppo}, {"pCodSpesa", codSpesa}}));
    std::optional<std::pair<int, int>> trovata;
    if (!rs->eof())
        trovata = std::pair<int, int>(kl::CByte(rs->field(u"Cod_Gruppo_M")), kl::CByte(rs->field(u"Cod_Spesa_M")));
    rs->close();
    return trovata;
}

std::optional<std::pair<int, int>> MappaMacrovoci::macrovoce(int codGruppo, int codSpesa) {
    if (!letta_) {
        // Ordered as macrovoce orders one item's rows, so that the first row
        // of each item is the one it answers with.
        const auto rs =
            righeMappa(tabella_, QStringLiteral("Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, Cod_Spesa_M"), QString(),
                       QString(), QStringLiteral("Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, Cod_Spesa_M"), {});
        for (; !rs->eof(); rs->moveNext()) {
            const kl::Variant gruppo = rs->field(u"Cod_Gruppo");
            const kl::Variant spesa = rs->field(u"Cod_Spesa");
            // A row without its item matches no item's question.
            if (gruppo.isNull() || spesa.isNull()) continue;
            const std::pair<qint64, qint64> voce(kl::CLng(gruppo), kl::CLng(spesa));
            if (!prime_.contains(voce)) prime_.insert(voce, {rs->field(u"Cod_Gruppo_M"), rs->field(u"Cod_Spesa_M")});
        }
        rs->close();
        letta_ = true;
    }
    const auto trovata = prime_.constFind({codGruppo, codSpesa});
    if (trovata == prime_.constEnd()) return std::nullopt;
    return std::pair<int, int>(kl::CByte(trovata->first), kl::CByte(trovata->second));
}

RigheParziali::RigheParziali(const QString& tabella, bool failOnError)
    : righe_(databaseAperto(g_dbKL5500), tabella,
             {QStringLiteral("IdAttivita"), QStringLiteral("Cod_Gruppo"), QStringLiteral("Cod_Spesa"),
              QStringLiteral("Cod_Gruppo_M"), QStringLiteral("Cod_Spesa_M"), QStringLiteral("Tot_Spesa")},
             failOnError ? kl::FailOnError : 0) {}

namespace {

// A whole number's digits written at `out` (room for 20); their count.
qsizetype cifre(char16_t* out, qint64 numero) {
    char testo[20];
    const char* const inizio = testo;
    const char* const fine = std::to_chars(testo, testo + sizeof testo, numero).ptr;
    std::copy(inizio, fine, out);
    return fine - inizio;
}

}  // namespace

void RigheParziali::inserisci(qint32 idAttivita, int codGruppo, int codSpesa, int codGruppoM, int codSpesaM,
                              double totSpesa) {
    // The codes written as QString::number writes them, without a text each.
    char16_t testi[5 * 21];
    QStringView valori[6];
    char16_t* p = testi;
    const qint64 numeri[] = {idAttivita, codGruppo, codSpesa, codGruppoM, codSpesaM};
    for (int k = 0; k < 5; ++k) {
        const qsizetype n = cifre(p, numeri[k]);
        valori[k] = QStringView(p, n);
        p += n;
    }
    const QString importo = importoSql(totSpesa);
    valori[5] = importo;
    righe_.insert(valori);
}

void macrovociMancanti(qint32 idAttivita, const QString& titolo) {
    kl::MsgBox(righeMessaggio({
                   QStringLiteral("ATTENZIONE: non sono state trovate le informazioni per raggruppare i codici spesa "
                                  "dell'attività con id ") +
                       QString::number(idAttivita) +
                       QStringLiteral(" nelle macrovoci a rendiconto (direttiva di rif. ") +
                       QString::number(g_CodDiret) + QLatin1Char('-') + g_AnnGest + QStringLiteral(")."),
                   QStringLiteral("Da schermata principale selezionare 'Scarica Pratica da Internet/Aggiorna Base "
                                  "Dati', quindi selezionare 'Aggiorna Base Dati'."),
                   QStringLiteral("Se il problema dovesse persistere, contattare il servizio di assistenza V.M.T. "
                                  "riportando questo messaggio."),
               }),
               kl::vbCritical, titolo);
}

void erroreCaricamento(const QString& caricatore, const QString& titolo, const kl::AppError& errore,
                       const QString& oggetto) {
    // Told already where it was met, naming what failed.
    if (kl::alreadyTold(errore)) return;
    const QString separatore = QStringLiteral(" - ");
    kl::MsgBox(caricatore + separatore + (oggetto.isEmpty() ? QString() : oggetto + separatore) +
                   QString::number(errore.number()) + separatore + errore.description(),
               kl::vbCritical, titolo);
}

}  // namespace partial_maturati_detail
