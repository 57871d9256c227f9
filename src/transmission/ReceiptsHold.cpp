#include "transmission/ReceiptsHold.h"

#include "core/ReceiptsConnection.h"
#include "receipts/ReceiptsLink.h"

bool TieniDbVX7310PerTrasmissione() {
    if (!VerificaAperturaDB()) return false;
    ChiudiConnessioneVX7310();
    ApriDbVX7310();
    return true;
}
