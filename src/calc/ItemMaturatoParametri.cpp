#include "calc/ItemMaturato.h"

#include "calc/ItemMaturatoReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

using namespace item_maturato_detail;

kl::Variant CalcolaMaturatoPerCodiceConteggioParametri(qint32 IdAttivita, int Allievi, int Ore, int Cod_Gruppo,
                                                       int Cod_Spesa, bool ConsideraAccorpati) {
    const auto dichiarata =
        rigaDichiarata(QStringLiteral("Qry_Val_Att_e_Ore"), IdAttivita, 0, false, 99, Cod_Gruppo, Cod_Spesa);
    if (dichiarata->eof()) return kl::Variant(0.0);
    const auto approvata = rigaApprovata(IdAttivita, Cod_Gruppo, Cod_Spesa);
    const kl::Variant codice = dichiarata->field(u"Cod_Conteggio");
    const kl::Variant allievi(Allievi);
    const kl::Variant ore(Ore);
    switch (codice.isNull() ? -1 : kl::CLng(codice)) {
    case 1:
    case 10:
        // Merged courses are not supported when trainees and hours are given.
        return ConsideraAccorpati ? kl::Variant(0.0) : prodotto({approvata->field(u"Euro"), allievi, ore});
    case 4: return ConsideraAccorpati ? kl::Variant(0.0) : prodotto({approvata->field(u"Euro"), allievi});
    case 13: return ConsideraAccorpati ? kl::Variant(0.0) : prodotto({approvata->field(u"Euro"), ore});
    case 99: return ConsideraAccorpati ? kl::Variant(0.0) : approvata->field(u"TotEuro");
    default: anomaliaCodiceConteggio(codice, Cod_Gruppo, Cod_Spesa); return kl::Variant(0.0);
    }
}
