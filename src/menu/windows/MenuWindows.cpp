#include "menu/windows/MenuWindows.h"

#include "core/ReceiptsPathWindow.h"
#include "menu/windows/PathVX7310.h"

void RegistraFinestreMenu() {
    ImpostaFinestraPercorsoVX7310([] { PathVX7310::instance().showModal(); });
}
