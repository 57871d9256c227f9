#include "schema/companies/MaturatoLayouts.h"

#include "schema/companies/TableCreation.h"

namespace kl::schema::companies {

TableDef tblMaturatiLayout(const QString& name) {
    return layout(name,
                  {
                      longInt("IdAttivita").req(),
                      byte("Cod_Gruppo_M"),
                      byte("Cod_Spesa_M"),
                      dbl("Tot_Spesa"),
                  },
                  {"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M"});
}

TableDef tblMaturatiParzialiLayout(const QString& name) {
    return layout(name,
                  {
                      longInt("IdAttivita").req(),
                      byte("Cod_Gruppo"),
                      byte("Cod_Spesa"),
                      byte("Cod_Gruppo_M"),
                      byte("Cod_Spesa_M"),
                      dbl("Tot_Spesa"),
                  },
                  {"IdAttivita", "Cod_Gruppo", "Cod_Spesa"});
}

TableDef cdcMsLayout(const QString& name) {
    return layout(name,
                  {
                      byte("CodDiret").req(),
                      newText("AnnGest", 4).req(),
                      byte("Cod_Gruppo_M").req(),
                      byte("Cod_Spesa_M").req(),
                      byte("Cod_Gruppo").req(),
                      byte("Cod_Spesa").req(),
                  },
                  {"CodDiret", "AnnGest", "Cod_Gruppo_M", "Cod_Spesa_M", "Cod_Gruppo", "Cod_Spesa"});
}

TableDef amountsPerActivityLayout(const QString& name) {
    return layout(name,
                  {
                      longInt("IdAttivita").req(),
                      byte("Cod_Gruppo_M").req(),
                      byte("Cod_Spesa_M").req(),
                      longInt("IdCorsoPrincipale"),
                      dbl("TotaleSpesa"),
                  },
                  {"IdAttivita", "Cod_Gruppo_M", "Cod_Spesa_M"});
}

TableDef amountsPerCompanyLayout(const QString& name) {
    return layout(name,
                  {
                      longInt("IdAttivita").req(),
                      newText("AzIpAddress", 20).req(),
                      longInt("AzCodice").req(),
                      longInt("AzCompSubCodice").req(),
                      byte("Cod_Gruppo_M").req(),
                      byte("Cod_Spesa_M").req(),
                      longInt("IdCorsoPrincipale"),
                      dbl("TotaleSpesa"),
                  },
                  {"IdAttivita", "AzIpAddress", "AzCodice", "AzCompSubCodice", "Cod_Gruppo_M", "Cod_Spesa_M"});
}

QList<TableDef> consuntiviRiconosciutiGroup() {
    return {
        cdcMsLayout("Cdc_Ms_Attivita"),
        cdcMsLayout("Cdc_Ms_Azienda"),
        amountsPerActivityLayout("ConsuntiviAttivita"),
        amountsPerActivityLayout("ConsuntiviAttivita_Provvi"),
        amountsPerActivityLayout("RiconosciutiAttivita"),
        amountsPerActivityLayout("RiconosciutiAttivita_Provvi"),
        amountsPerCompanyLayout("ConsuntiviAzienda"),
        amountsPerCompanyLayout("ConsuntiviAzienda_Provvi"),
        amountsPerCompanyLayout("RiconosciutiAzienda"),
        amountsPerCompanyLayout("RiconosciutiAzienda_Provvi"),
    };
}

}  // namespace kl::schema::companies
