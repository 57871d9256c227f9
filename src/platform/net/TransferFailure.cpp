#include "platform/net/TransferFailure.h"

namespace kl {

bool isHttpStatusError(QNetworkReply::NetworkError error) {
    // Qt groups the errors it raises for HTTP statuses: 201-299 for content
    // errors (4xx), 401-499 for server errors (5xx).
    const int e = static_cast<int>(error);
    return (e >= 201 && e <= 299) || (e >= 401 && e <= 499);
}

TransferFailure transferFailureFor(const NetworkOutcome& outcome) {
    using E = QNetworkReply::NetworkError;
    if (outcome.timedOut) return {transfer::Timeout, "Timeout dell'operazione"};
    if (outcome.cancelled) return {transfer::Cancelled, "Operazione annullata"};
    switch (outcome.error) {
    case E::HostNotFoundError:
    case E::ProxyNotFoundError:
        return {transfer::HostNotFound, "Impossibile risolvere il nome o l'indirizzo del server"};
    case E::ConnectionRefusedError:
    case E::ProxyConnectionRefusedError:
    case E::NetworkSessionFailedError:
    case E::TemporaryNetworkFailureError:
        return {transfer::CannotConnect, "Impossibile stabilire una connessione con il server"};
    case E::TimeoutError:
    case E::ProxyTimeoutError: return {transfer::Timeout, "Timeout dell'operazione"};
    case E::RemoteHostClosedError:
    case E::ProxyConnectionClosedError:
        return {transfer::ConnectionAborted, "La connessione con il server è stata interrotta in modo anomalo"};
    case E::SslHandshakeFailedError:
        return {transfer::CertificateInvalid, "L'autorità di certificazione non è valida o non è corretta"};
    case E::ProtocolUnknownError: return {transfer::UnrecognizedScheme, "Il protocollo dell'URL non è riconosciuto"};
    case E::ProtocolInvalidOperationError: return {transfer::InvalidUrl, "L'URL non è valido"};
    case E::ProtocolFailure: return {transfer::InvalidServerResponse, "Impossibile analizzare la risposta del server"};
    case E::OperationCanceledError: return {transfer::Cancelled, "Operazione annullata"};
    default: break;
    }
    // Qt's own text is English: the user is told Qt's number for it.
    return {transfer::InternalError, QStringLiteral("Errore interno nel trasferimento (errore di rete %1)")
                                         .arg(static_cast<int>(outcome.error))};
}

}  // namespace kl
