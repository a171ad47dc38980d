// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The export on a thread of its own, the interface waiting for it: the desktop's.
#include "ExportRun.h"

#include "AppState.h"
#include "Forms.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

namespace {

// How often the interface looks at the thread.
constexpr int kPollMs = 20;

// The export with its own copy of what it draws.
class ExportJob {
public:
    ExportJob(const QString& path, const ExportSettings& settings, const PlaneScene& scene)
        : path_(path), settings_(settings), state_(scene.state), records_(scene.records),
          background_(scene.background)
    {
    }

    void run() { problem_ = ExportPlane(path_, settings_, {state_, records_, background_}, &progress_); }

    ExportProgress& progress() { return progress_; }
    FileProblem problem() const { return problem_; }

private:
    const QString path_;
    const ExportSettings settings_;
    const AppState state_;
    const graphs::GraphRecords records_;
    const QImage background_;
    ExportProgress progress_;
    FileProblem problem_ = FileProblem::None;
};

}  // namespace

ExportRunResult RunExport(QWidget* window, const QString& path, const ExportSettings& settings,
                          const PlaneScene& scene)
{
    ExportJob job(path, settings, scene);
    class Worker : public QThread {
    public:
        explicit Worker(ExportJob& job) : job_(job) {}

    protected:
        void run() override { job_.run(); }

    private:
        ExportJob& job_;
    } worker(job);

    QEventLoop loop;
    QElapsedTimer elapsed;
    QTimer poll;
    QProgressDialog* progress = nullptr;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (worker.isFinished() || (progress == nullptr && elapsed.elapsed() >= kProgressAfterMs)) {
            loop.quit();
        } else if (progress != nullptr) {
            progress->setValue(static_cast<int>(job.progress().done() * 1000));
        }
    });
    elapsed.start();
    worker.start();
    poll.start(kPollMs);
    // A short export ends before anything shows; meanwhile input waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!worker.isFinished()) {
        QProgressDialog dialog(QStringLiteral("書き出しています…"), QStringLiteral("中止"), 0, 1000, window);
        dialog.setObjectName(QStringLiteral("dlgExportProgress"));
        dialog.setWindowTitle(QStringLiteral("書き出し"));
        dialog.setFont(forms::UiFont(9));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(0);
        dialog.setAutoReset(false);
        dialog.setAutoClose(false);
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&job, &dialog] {
            job.progress().cancel();
            dialog.setLabelText(QStringLiteral("中止しています…"));
        });
        progress = &dialog;
        dialog.setValue(static_cast<int>(job.progress().done() * 1000));
        dialog.show();
        loop.exec();
        progress = nullptr;
    }
    worker.wait();
    return {job.problem(), job.progress().cancelled()};
}
