#include "core/windows/SelectedCriteria.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Window.h"

#include <QLabel>

void MostraCriteriSelezionati(const kl::Window& finestra) {
    auto etichetta = [&finestra](const char* nome, const QString& testo) {
        finestra.control<QLabel>(QString::fromLatin1(nome))->setText(testo);
    };
    etichetta("lblProgrConvenzione", QString::number(g_ProgrConvenzione));
    etichetta("LblObiettivo", g_Obiettivo);
    etichetta("lblDirettiva", QString::number(g_CodDiret) + QStringLiteral(" - ") + g_AnnGest);
    etichetta("lblNumPratica", g_NumPratica);
    etichetta("lblNumDetermina", g_NumDetermina);
    etichetta("lblDataDetermina", g_DataDetermina);
    etichetta("lblConvenzioneRep", g_ConvenzioneRep);
}
