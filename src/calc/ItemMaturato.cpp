#include "calc/ItemMaturato.h"

#include "calc/ClosingReads.h"
#include "calc/ItemMaturatoReads.h"
#include "core/Globals.h"
#include "core/FieldProcedures.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

using namespace item_maturato_detail;

namespace item_maturato_variants {

// How the three period calculators differ.
struct Variante {
    QString query;              // the stored query of the declared values
    bool annoSempre = false;    // the year is in the filter even when it is 0
    bool oreApprovate = false;  // codes 10 and 13 take Ore_Spesa
    bool eccezione82 = false;   // item 4.1 of directive 82-2011 has no code and no message
};

bool eccezioneDirettiva82(int codGruppo, int codSpesa) {
    return g_CodDiret == 82 && g_AnnGest.trimmed().toInt() == 2011 && codGruppo == 4 && codSpesa == 1;
}

// Ore_Spesa of a merged course's approved row for the item (3021 when none).
kl::Variant oreApprovateAccorpato(qint32 idAccorpato, int codGruppo, int codSpesa) {
    const auto rs = rigaApprovata(idAccorpato, codGruppo, codSpesa);
    kl::Variant ore = rs->field(u"Ore_Spesa");
    rs->close();
    return ore;
}

kl::Variant calcola(const Variante& variante, qint32 idAttivita, int annoSolare, int quadrimestre, int codGruppo,
                    int codSpesa, bool accorpati, const LettureChiusura* letture) {
    const bool conAnno = variante.annoSempre || annoSolare != 0;
    // The dossier's reads stand for the item's own reads of the closing
    // rows of the final tables, and only for those.
    const bool dellaPratica = letture && letture->copre(idAttivita) && !conAnno && quadrimestre == 99 &&
                              variante.query == QLatin1String("Qry_Val_Att_e_Ore");
    LettureChiusura::Dichiarata dichiarata;
    const LettureChiusura::Approvata* approvataLetta = nullptr;
    std::unique_ptr<kl::Recordset> approvata;
    qint32 durata = 0;
    if (dellaPratica) {
        const LettureChiusura::Dichiarata* trovata = letture->dichiarata(idAttivita, codGruppo, codSpesa);
        if (!trovata) return kl::Variant(0.0);
        dichiarata = *trovata;
        approvataLetta = letture->approvata(idAttivita, codGruppo, codSpesa);
        // Without an approved row the item's own read answers, so that
        // reading one of its fields fails as it always has.
        if (!approvataLetta) approvata = rigaApprovata(idAttivita, codGruppo, codSpesa);
        durata = kl::CLng(letture->durata(idAttivita));
    } else {
        const auto riga =
            rigaDichiarata(variante.query, idAttivita, annoSolare, conAnno, quadrimestre, codGruppo, codSpesa);
        if (riga->eof()) return kl::Variant(0.0);
        approvata = rigaApprovata(idAttivita, codGruppo, codSpesa);
        durata = durataCorso(idAttivita);
        dichiarata = {riga->field(u"Val_Att"), riga->field(u"Ore"), riga->field(u"Cod_Conteggio")};
    }

    const kl::Variant codice = dichiarata.codConteggio;
    const kl::Variant valAtt = dichiarata.valAtt;
    const kl::Variant ore = dichiarata.ore;
    const auto euro = [&] { return approvataLetta ? approvataLetta->euro : approvata->field(u"Euro"); };
    const auto oreSpesa = [&] { return approvataLetta ? approvataLetta->oreSpesa : approvata->field(u"Ore_Spesa"); };
    // The sum over the merged courses' declared rows of one term per row.
    const auto sommaAccorpati = [&](const std::function<kl::Variant(const kl::Recordset&)>& termineRiga) {
        double somma = 0;
        perRigaAccorpati(idAttivita, annoSolare, conAnno, quadrimestre, codGruppo, codSpesa,
                         [&](const kl::Recordset& riga) { somma += termine(termineRiga(riga)); });
        return somma;
    };

    const int codiceNumero = codice.isNull() ? -1 : kl::CLng(codice);
    switch (codiceNumero) {
    case 1:
        if (!accorpati) return prodotto({euro(), valAtt, kl::Variant(durata)});
        {
            double somma = termine(prodotto({valAtt, kl::Variant(durata)}));
            somma += sommaAccorpati([](const kl::Recordset& r) {
                return prodotto({r.field(u"Val_Att"), r.field(u"DurataAnnOre")});
            });
            return prodotto({euro(), kl::Variant(somma)});
        }
    case 2:
    case 3: return prodotto({euro(), kl::Variant(CampoInNumero(valAtt)), kl::Variant(CampoInNumero(ore))});
    case 4:
        if (!accorpati) return prodotto({euro(), valAtt});
        {
            double somma = termine(valAtt);
            somma += sommaAccorpati([](const kl::Recordset& r) { return r.field(u"Val_Att"); });
            return prodotto({euro(), kl::Variant(somma)});
        }
    case 10:
        if (variante.oreApprovate) {
            if (!accorpati) return prodotto({euro(), valAtt, oreSpesa()});
            double somma = termine(prodotto({oreSpesa(), valAtt}));
            somma += sommaAccorpati([&](const kl::Recordset& r) {
                return prodotto({oreApprovateAccorpato(kl::CLng(r.field(u"IdAttivita")), codGruppo, codSpesa),
                                 r.field(u"Val_Att")});
            });
            return prodotto({euro(), kl::Variant(somma)});
        }
        if (!accorpati) return prodotto({euro(), valAtt, ore});
        {
            double somma = termine(prodotto({ore, valAtt}));
            somma += sommaAccorpati([](const kl::Recordset& r) {
                return prodotto({r.field(u"Ore"), r.field(u"Val_Att")});
            });
            return prodotto({euro(), kl::Variant(somma)});
        }
    case 13:
        if (variante.oreApprovate) {
            if (!accorpati) return prodotto({euro(), oreSpesa()});
            double somma = termine(oreSpesa());
            somma += sommaAccorpati([&](const kl::Recordset& r) {
                return oreApprovateAccorpato(kl::CLng(r.field(u"IdAttivita")), codGruppo, codSpesa);
            });
            return prodotto({euro(), kl::Variant(somma)});
        }
        if (!accorpati) return prodotto({euro(), ore});
        {
            double somma = termine(ore);
            somma += sommaAccorpati([](const kl::Recordset& r) { return r.field(u"Ore"); });
            return prodotto({euro(), kl::Variant(somma)});
        }
    case 99: {
        const kl::Variant totEuro = approvataLetta ? approvataLetta->totEuro : approvata->field(u"TotEuro");
        if (!accorpati) return totEuro;
        const double somma = sommaTotEuroAccorpati(idAttivita, codGruppo, codSpesa);
        return totEuro.isNull() ? kl::Variant::null() : kl::Variant(termine(totEuro) + somma);
    }
    case 14:
    case 15: return kl::Variant(0.0);
    default:
        if (!(variante.eccezione82 && eccezioneDirettiva82(codGruppo, codSpesa)))
            anomaliaCodiceConteggio(codice, codGruppo, codSpesa);
        return kl::Variant(0.0);
    }
}

}  // namespace item_maturato_variants

using namespace item_maturato_variants;

kl::Variant CalcolaMaturatoPerCodiceConteggio(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo,
                                              int Cod_Spesa, bool ConsideraAccorpati, const LettureChiusura* letture) {
    Variante v{QStringLiteral("Qry_Val_Att_e_Ore")};
    v.eccezione82 = true;
    return calcola(v, IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, ConsideraAccorpati, letture);
}

kl::Variant CalcolaMaturatoPerCodiceConteggioProvvi(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo,
                                                    int Cod_Spesa, bool ConsideraAccorpati) {
    const Variante v{QStringLiteral("Qry_Val_Att_e_Ore_Provvi")};
    return calcola(v, IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, ConsideraAccorpati, nullptr);
}

kl::Variant CalcolaMaturatoSpesa2(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo, int Cod_Spesa,
                                  bool ConsideraAccorpati) {
    Variante v{QStringLiteral("Qry_Val_Att_e_Ore")};
    v.annoSempre = true;
    v.oreApprovate = true;
    return calcola(v, IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, ConsideraAccorpati, nullptr);
}
