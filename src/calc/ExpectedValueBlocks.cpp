#include "calc/ExpectedValue.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

namespace expected_value_blocks_detail {

struct Voce {
    int gruppo;
    int spesa;
    bool apreBlocco;  // Concorre_Valore_Atteso "S"
};

int chiave(int gruppo, int spesa) { return gruppo * 256 + spesa; }

// The figures of one call, each once: Null or a 16-bit number.
class Figure {
public:
    void aggiungi(const kl::Variant& figura) {
        const std::optional<qint16> f =
            figura.isNull() ? std::nullopt : std::optional<qint16>(qint16(kl::CInt(figura)));
        if (std::find(distinte_.begin(), distinte_.end(), f) == distinte_.end()) distinte_.push_back(f);
    }
    // The one distinct figure (0 when it is empty); Null when there is none
    // or they differ.
    kl::Variant concorde() const {
        if (distinte_.size() != 1) return kl::Variant::null();
        return kl::Variant::fromInteger(distinte_.front().value_or(0));
    }

private:
    std::vector<std::optional<qint16>> distinte_;
};

// `sqlElenco`: the items (Cod_Gruppo, Cod_Spesa, Concorre_Valore_Atteso) in
// code order; `sqlValori`: Cod_Gruppo, Cod_Spesa and the value column, the
// row that counts first for each item.
// The figures are compared in memory: the scratch table StampaVA_P, which
// every call leaves empty, is only read, so that a print writes nothing
// (and waits for no flush to the disk) per page. Rows an earlier run left
// in it are deleted when the call succeeds.
kl::Variant valoreConcorde(const QString& sqlElenco, const QString& sqlValori, const QString& colonnaValore) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    bool avanzi = false;
    {
        const auto appoggio = snapshotLocale(QStringLiteral("SELECT VA FROM StampaVA_P"));
        avanzi = !appoggio->eof();
        appoggio->close();
    }

    QHash<int, kl::Variant> valori;
    const auto rv = snapshotLocale(sqlValori);
    for (; !rv->eof(); rv->moveNext()) {
        const int k = chiave(kl::CLng(rv->field(u"Cod_Gruppo")), kl::CLng(rv->field(u"Cod_Spesa")));
        if (!valori.contains(k)) valori.insert(k, rv->field(colonnaValore));
    }
    rv->close();
    std::vector<Voce> voci;
    const auto re = snapshotLocale(sqlElenco);
    for (; !re->eof(); re->moveNext())
        voci.push_back({kl::CLng(re->field(u"Cod_Gruppo")), kl::CLng(re->field(u"Cod_Spesa")),
                        valoreS(re->field(u"Concorre_Valore_Atteso"))});
    re->close();

    Figure figure;
    const auto valore = [&](const Voce& v) { return valori.value(chiave(v.gruppo, v.spesa), kl::Variant::null()); };
    for (size_t i = 0; i < voci.size();) {
        if (!voci[i].apreBlocco) {
            figure.aggiungi(valore(voci[i]));
            ++i;
            continue;
        }
        qint16 figura = 0;
        const int gruppo = voci[i].gruppo;
        for (; i < voci.size() && voci[i].gruppo == gruppo; ++i)
            figura = kl::CInt(kl::Variant(double(figura) + kl::CDbl(valore(voci[i]))));
        figure.aggiungi(kl::Variant::fromInteger(figura));
    }

    if (avanzi) db.execute(QStringLiteral("DELETE * FROM StampaVA_P"), kl::FailOnError);
    return figure.concorde();
}

QString elenco(const QString& tabella, const QString& condizione) {
    return QStringLiteral("SELECT DISTINCT A.Cod_Gruppo, A.Cod_Spesa, S.Concorre_Valore_Atteso FROM ") + tabella +
           QStringLiteral(
               " AS A INNER JOIN Centri_di_Costo_Spese AS S ON (A.Cod_Gruppo = S.Cod_Gruppo) AND "
               "(A.Cod_Spesa = S.Cod_Spesa) WHERE ") +
           condizione + QStringLiteral(" ORDER BY A.Cod_Gruppo, A.Cod_Spesa, S.Concorre_Valore_Atteso");
}

}  // namespace expected_value_blocks_detail

using namespace expected_value_blocks_detail;

kl::Variant CaricaStampaValoreAttesoPreventivo(qint32 IdAttivita) {
    const QString id = QString::number(IdAttivita);
    return valoreConcorde(
        elenco(QStringLiteral("Corsi_Spese_Approvate"),
               QStringLiteral("A.IdAttivita = ") + id +
                   QStringLiteral(" AND A.StatoAvanzamentoSpesa = 18 AND NOT (A.Cod_Gruppo = 17 AND A.Cod_Spesa = 1)")),
        // Several stages of one item: the lowest counts.
        QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa, Allievi_Valore FROM Corsi_Spese_Approvate WHERE IdAttivita = ") +
            id + QStringLiteral(" ORDER BY Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa"),
        QStringLiteral("Allievi_Valore"));
}

kl::Variant CaricaStampaValoreAttesoChiusura(qint32 IdAttivita) {
    const QString id = QString::number(IdAttivita);
    return valoreConcorde(elenco(QStringLiteral("Val_Att_e_Ore"),
                                 QStringLiteral("A.IdAttivita = ") + id + QStringLiteral(" AND A.Quadrimestre = 99")),
                          // Several years of one item: the lowest counts.
                          QStringLiteral(
                              "SELECT Cod_Gruppo, Cod_Spesa, Val_Att FROM Val_Att_e_Ore WHERE Quadrimestre = 99 AND "
                              "IdAttivita = ") +
                              id + QStringLiteral(" ORDER BY Cod_Gruppo, Cod_Spesa, AnnoSolare"),
                          QStringLiteral("Val_Att"));
}
