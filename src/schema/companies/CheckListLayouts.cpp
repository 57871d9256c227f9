#include "schema/companies/CheckListLayouts.h"

#include "schema/companies/TableCreation.h"

namespace kl::schema::companies {

TableDef corsiCheckList() {
    return layout("CorsiCheckList",
                  {
                      longInt("IdAttivita").req(),
                      newText("Periodo", 1).req(),
                      integer("CodItem").req(),
                      newMemo("DescControllo").req(),
                      byte("NumSequenzaItem"),
                      byte("IdIndice").req(),
                      newText("CodIndice", 2).req(),
                      newText("DescIndice", 100).zeroLength(true),
                      byte("IdIndicatore").req(),
                      newText("CodIndicatore", 4).req(),
                      newText("DescIndicatore", 100).zeroLength(true),
                      longInt("NumCheckList").req(),
                      newText("CodTipoCheckList", 3).req(),
                      newText("FlagLuogoControllo", 1).req(),
                      longInt("IdOperazione").req(),
                      date("DataCreazione"),
                      newText("MatrUtente", 10).zeroLength(true),
                      longInt("Id_Convenzione").req(),
                      newText("TipoRata", 1).zeroLength(true),
                      byte("ProgrRata"),
                      newText("Verifica", 2).zeroLength(true),
                      newText("Esito", 2).zeroLength(true),
                      newText("Motivazione", 255).zeroLength(true),
                      newText("Raccomandazioni", 255).zeroLength(true),
                      newText("FlagStampata", 1).req(),
                      date("DataStampa"),
                      newText("FlagBloccante", 1).req(),
                      newText("VoceCompleta", 1).req(),
                      newText("SchedaCompleta", 1).zeroLength(true),
                  },
                  {"IdAttivita", "Periodo", "CodItem"});
}

TableDef corsiNumCheckList() {
    return layout("CorsiNumCheckList",
                  {
                      longInt("IdAttivita").req(),
                      newText("Periodo", 1).req(),
                      longInt("NumCheckList").req(),
                  },
                  {"IdAttivita", "Periodo"});
}

TableDef operazioneCheckList() {
    const TableDef perActivity = corsiCheckList();
    QList<FieldDef> fields;
    for (const FieldDef& f : perActivity.fields) {
        if (f.name == QLatin1String("IdOperazione"))
            fields.prepend(f);
        else if (f.name != QLatin1String("IdAttivita"))
            fields.append(f);
    }
    return layout("OperazioneCheckList", fields, {"IdOperazione", "Periodo", "CodItem"});
}

TableDef operazioneNumCheckList() {
    return layout("OperazioneNumCheckList",
                  {
                      longInt("IdOperazione").req(),
                      newText("Periodo", 1).req(),
                      longInt("NumCheckList").req(),
                      newText("AssePor4", 10).req(),
                      longInt("IdConvenzione").req(),
                      newText("Denominazione", 255).req(),
                      newText("PeriodoAttuazIni", 10).zeroLength(true),
                      newText("PeriodoAttuazFine", 10).zeroLength(true),
                      dbl("ImportoApprovato").req(),
                  },
                  {"IdOperazione", "Periodo"});
}

}  // namespace kl::schema::companies
