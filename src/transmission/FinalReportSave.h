#pragma once

#include <QString>

#include <functional>
#include <optional>

class FinestraServizi;

namespace kl {
class AppError;
}

// Saving a copy of the final report's two transmission files into the
// folder Trasmissioni of the program folder (the transmission window's save
// command). The files are written again by the e-mail confirmation window
// in its "TrasmissioneSuFloppy" mode, between the two steps below.

// The two names, as the file writer builds them (LeggiNumInstall as
// stored): the consuntivo file (40) and the riconosciuto file (60).
struct FileR1DaSalvare {
    QString consuntivo;
    QString riconosciuto;
};

// Before the files are written: the refusal of the "FUNZIONARIO" run mode,
// the folder Trasmissioni created when missing, the apprenticeship check
// when due, the version check (announced, its outcome told; a refusal may
// be overridden), and the copies already saved (self-certified directive:
// both files; any other: the consuntivo file) end the command with their
// message. The names when the files are to be written; nullopt when the
// command ends.
std::optional<FileR1DaSalvare> PreparaSalvataggioR1(FinestraServizi& finestra);

// The error trap's answer for a step that failed: run it again, or close
// the transmission window.
enum class DopoErroreSalvataggio { Riprova, Chiudi };
// The trap's messages: a full disk (61), "<description> - Inserire un altro
// floppy e premere OK" (OK again, Cancel close); any other error its
// description, then in the "DEBUG" run mode "Resume" and the step again,
// otherwise close (title "Errore sul floppy disk", exclamation icon).
DopoErroreSalvataggio ErroreSalvataggio(const kl::AppError& errore);

// After the writer: each file (consuntivo, then riconosciuto; g_FileDPS its
// name) must be in the program folder ("Si è verificata una anomalia." ...)
// and complete (the trailer record; "Anomalie nella trasmissione"), then it
// moves into Trasmissioni, replacing an earlier copy in one step. The
// closing message names what is now there. A failed move goes to
// `trappola`: Riprova moves again, Chiudi ends with False (the window
// closes). True otherwise.
bool SpostaFileR1InTrasmissioni(const FileR1DaSalvare& file,
                                const std::function<DopoErroreSalvataggio(const kl::AppError&)>& trappola);
