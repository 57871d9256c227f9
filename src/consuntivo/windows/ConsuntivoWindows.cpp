#include "consuntivo/windows/ConsuntivoWindows.h"

#include "consuntivo/windows/ImputaCons.h"
#include "consuntivo/windows/Sez1_Consuntivo.h"
#include "consuntivo/windows/Sez1_Consuntivo_P.h"
#include "declaration/windows/DichiarazioneCosti.h"
#include "selection/windows/Sez1_SelCorso.h"

void RegistraFinestreConsuntivo() {
    Sez1_SelCorso::impostaFinestraSez1(FinestraSez1::Sez1_Consuntivo,
                                       []() -> kl::Window& { return Sez1_Consuntivo::instance(); });
    Sez1_SelCorso::impostaFinestraSez1(FinestraSez1::Sez1_Consuntivo_P,
                                       []() -> kl::Window& { return Sez1_Consuntivo_P::instance(); });
    DichiarazioneCosti::impostaImputaCons([](std::function<kl::Variant(int)> cella) {
        ImputaCons::mostra({std::move(cella), {}});
    });
}
