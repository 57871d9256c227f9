#pragma once

#include "maintenance/closing/ClosingFiles.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// The records of a downloaded file read ahead whole through a channel, kept
// for the file's own load so that it does not read and split the file
// again: of each line, the fields its layout reads (kl::layout: a field
// that holds no column is not read), each as the channel gave it, its text
// and whether it was a Null text (a field past the line's last).
class RecordAnticipati {
public:
    // Reads `nomeFile` through the channel, keeping each line's fields of
    // `tracciato` before calling `record`, which may read them through the
    // channel as usual. True once the whole file was read; when the reader
    // or `record` raised, nothing is kept and the error is not told (the
    // load meets the file itself).
    bool leggi(const CanaleScarico& canale, const QString& nomeFile, std::span<const char16_t* const> tracciato,
               const std::function<void()>& record);

    // The channel `canale` with the records kept of `nomeFile` in place of
    // its reader: each handed to `record` in file order, its fields given by
    // `campo` with the texts read; the count of lines as the reader's.
    // Nothing when the file was not read whole ahead or by another layout.
    // The records are handed on once: they are no longer kept afterwards.
    std::optional<CanaleScarico> prendi(const CanaleScarico& canale, const QString& nomeFile,
                                        std::span<const char16_t* const> tracciato);

    struct Righe;

private:
    std::shared_ptr<Righe> righe_;
};
