// The "Process and Recon" page of the journal dialog: steps "4." (the
// pay-sheet rebuild), "5." (the certificate run) and "6." (the
// reconciliation, which the dialog runs over its month map), the note and
// the progress bar; and its hidden buttons, one certificate pass and
// "Besigtig sertifikate".
#pragma once

#include "returns/certificates/certificate_processing.h"

#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace velder {

class DataModule;
struct ReturnState;
struct Session;

class CertificateProcessWidget : public QWidget {
public:
    // `reconPeriod` gives the chosen reconciliation period; `faulted` runs
    // when a run leaves warnings in "FOUTE.TXT".
    CertificateProcessWidget(Session &session, DataModule &data, ReturnState &returnState,
                             std::function<QString()> reconPeriod, std::function<void()> faulted,
                             QWidget *parent = nullptr);

    QPushButton *rebuildPaySheetButton = nullptr; // "4." the rebuild
    QPushButton *processHistoryButton = nullptr;  // "5." the run
    QPushButton *reconciliationButton = nullptr; // "6." the reconciliation, connected by the dialog
    QPushButton *onePassButton = nullptr;        // one pass, hidden
    QPushButton *viewCertificatesButton = nullptr; // "Besigtig sertifikate", hidden
    QLabel *sequenceLabel = nullptr;
    QProgressBar *progressBar = nullptr;

private:
    void processCertificates();
    void runPass();
    // The progress bar over four steps per pay-sheet row, and the processing
    // that steps it.
    CertificateProcessing startProgress();

    Session &session_;
    DataModule &data_;
    ReturnState &returnState_;
    std::function<QString()> reconPeriod_;
    std::function<void()> faulted_;
};

} // namespace velder
