#pragma once

namespace kl {
class Window;
}

// Fills the frame " Criteri Selezionati " that the selection and editing
// windows show from the working context: lblDirettiva (code " - " year),
// lblNumPratica, lblNumDetermina, lblDataDetermina, lblConvenzioneRep,
// lblProgrConvenzione and LblObiettivo. AppError 730 when the window lacks
// one of them.
void MostraCriteriSelezionati(const kl::Window& finestra);
