#include "declaration/windows/DeclarationWindows.h"

#include "declaration/windows/CorsoPadre.h"
#include "declaration/windows/DichiarazioneCosti.h"
#include "selection/windows/SelCorso.h"
#include "selection/windows/Sez1_SelCorso.h"

void RegistraFinestreDichiarazione() {
    const auto corsoPadre = []() -> kl::Window& { return CorsoPadre::instance(); };
    SelCorso::impostaCorsoPadre(corsoPadre);
    Sez1_SelCorso::impostaCorsoPadre(corsoPadre);
    SelCorso::impostaDichiarazioneCosti([]() -> kl::Window& { return DichiarazioneCosti::instance(); });
}
