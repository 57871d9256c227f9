#include "calc/ExpectedValue.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QHash>

#include <vector>

namespace expected_value_blocks_detail {

struct Voce {
    int gruppo;
    int spesa;
    bool apreBlocco;  // Concorre_Valore_Atteso "S"
};

int chiave(int gruppo, int spesa) { return gruppo * 256 + spesa; }

void aggiungiFigura(kl::Database& db, const kl::Variant& figura) {
    db.execute(QStringLiteral("INSERT INTO StampaVA_P (VA) VALUES (") +
                   (figura.isNull() ? QStringLiteral("Null") : QString::number(kl::CInt(figura))) + QLatin1Char(')'),
               kl::FailOnError);
}

// `sqlElenco`: the items (Cod_Gruppo, Cod_Spesa, Concorre_Valore_Atteso) in
// code order; `sqlValori`: Cod_Gruppo, Cod_Spesa and the value column, the
// row that counts first for each item.
kl::Variant valoreConcorde(const QString& sqlElenco, const QString& sqlValori, const QString& colonnaValore) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM StampaVA_P"), kl::FailOnError);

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

    const auto valore = [&](const Voce& v) { return valori.value(chiave(v.gruppo, v.spesa), kl::Variant::null()); };
    for (size_t i = 0; i < voci.size();) {
        if (!voci[i].apreBlocco) {
            aggiungiFigura(db, valore(voci[i]));
            ++i;
            continue;
        }
        qint16 figura = 0;
        const int gruppo = voci[i].gruppo;
        for (; i < voci.size() && voci[i].gruppo == gruppo; ++i)
            figura = kl::CInt(kl::Variant(double(figura) + kl::CDbl(valore(voci[i]))));
        aggiungiFigura(db, kl::Variant::fromInteger(figura));
    }

    kl::Variant risultato = kl::Variant::null();
    const auto distinti = snapshotLocale(QStringLiteral("SELECT DISTINCT VA FROM StampaVA_P"));
    if (distinti->recordCount() == 1) {
        const kl::Variant va = distinti->field(u"VA");
        risultato = kl::Variant::fromInteger(va.isNull() ? 0 : kl::CInt(va));
    }
    distinti->close();
    db.execute(QStringLiteral("DELETE * FROM StampaVA_P"), kl::FailOnError);
    transazione.commit();
    return risultato;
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
