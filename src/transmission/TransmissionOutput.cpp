#include "transmission/TransmissionOutput.h"

#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/TextFile.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"

namespace {
kl::TextFileWriter* g_fileAperto = nullptr;
}

FileTrasmissioneAperto::FileTrasmissioneAperto(const QString& percorso)
    : writer_(new kl::TextFileWriter(percorso)), hook_(0) {
    g_fileAperto = writer_;
    // A fatal stop inside a writer ends the program with the file
    // incomplete: drop it rather than leave a half file for an upload.
    hook_ = kl::addBeforeEndHook([this] { scarta(); });
}

FileTrasmissioneAperto::~FileTrasmissioneAperto() {
    kl::removeBeforeEndHook(hook_);
    // Not closed after its trailer: the file is incomplete.
    scarta();
}

void FileTrasmissioneAperto::scarta() {
    if (!writer_) return;
    if (g_fileAperto == writer_) g_fileAperto = nullptr;
    writer_->discard();
    delete writer_;
    writer_ = nullptr;
}

void FileTrasmissioneAperto::chiudi() {
    if (!writer_) kl::raiseError(kl::err::BadFileNameOrNumber);
    writer_->close();
    g_fileAperto = nullptr;
    delete writer_;
    writer_ = nullptr;
}

void ScriviRigaTrasmissione(const QString& riga, bool aggiungiATesto) {
    if (!g_fileAperto) kl::raiseError(kl::err::BadFileNameOrNumber);
    g_fileAperto->writeLine(riga);
    if (aggiungiATesto) g_TestoTrasmissione += riga + QStringLiteral("\r\n");
}

void ScriviRecordTrasmissione(const QStringList& campi, bool pulisci, bool aggiungiATesto) {
    const QString riga = ComponiRecord(campi);
    ScriviRigaTrasmissione(pulisci ? PulisciTestoRecord(riga) : riga, aggiungiATesto);
}

void ScriviRecordR1(const QStringList& campi, bool pulisci) { ScriviRecordTrasmissione(campi, pulisci, false); }
