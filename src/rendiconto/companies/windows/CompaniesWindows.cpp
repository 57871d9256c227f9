#include "rendiconto/companies/windows/CompaniesWindows.h"

#include "rendiconto/companies/windows/Sez1_Committenti_Riconosciuto_SelCorso.h"
#include "rendiconto/recognition/windows/Riconosciuto.h"

void RegistraFinestreCommittentiRiconosciuto() {
    Riconosciuto::impostaFinestra(Riconosciuto::Finestra::CommittentiRiconosciuto,
                                  [] { Sez1_Committenti_Riconosciuto_SelCorso::instance().showModal(); });
}
