#pragma once

#include <QNetworkReply>
#include <QString>

namespace kl {

// Codes of a failed transfer, as the transfer-error messages quote them.
namespace transfer {
constexpr int Timeout = 12002;
constexpr int InternalError = 12004;
constexpr int InvalidUrl = 12005;
constexpr int UnrecognizedScheme = 12006;
constexpr int HostNotFound = 12007;
constexpr int Cancelled = 12017;
constexpr int CannotConnect = 12029;
constexpr int ConnectionAborted = 12030;
constexpr int CertificateInvalid = 12045;
constexpr int InvalidServerResponse = 12152;
// Raised (not reported as a state) when Execute is called while a request runs.
constexpr int StillExecuting = 35764;
inline constexpr char StillExecutingText[] = "La richiesta precedente è ancora in esecuzione";
}  // namespace transfer

// Why a transfer ended without a response: the code and the text shown after it.
struct TransferFailure {
    int code = 0;
    QString text;
};

// How a request ended at the network level, as Qt reports it.
struct NetworkOutcome {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    bool timedOut = false;   // the transfer's own time limit aborted it
    bool cancelled = false;  // aborted by its owner
};

// True when Qt's error only reports an HTTP error status: the server did answer,
// and its page (often an HTML error page) is the reply.
bool isHttpStatusError(QNetworkReply::NetworkError error);

// The code and text of a transfer that failed below HTTP.
TransferFailure transferFailureFor(const NetworkOutcome& outcome);

}  // namespace kl
