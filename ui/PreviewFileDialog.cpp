/*
 * Adds a preview pane to Qt's widget-based open dialog by appending it to the dialog's internal
 * splitter. The constructor builds the pane and sizes the dialog, and setLanguageLabels picks the
 * button and field texts. Both the current-file signal and the label's resize events end in
 * updatePreview, which draws the chosen image scaled to the label, or the placeholder text when
 * there is no image.
 */
#include "PreviewFileDialog.h"

#include "GlobalSettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QtMath>

PreviewFileDialog::PreviewFileDialog(QWidget *parent, const QString &caption,
                                     const QString &directory, const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
    , m_previewText(QStringLiteral("Preview"))
    , m_previewLabel(new QLabel(QStringLiteral("Preview"), this))
{
    // The preview pane lives inside Qt's own dialog widget tree.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFiles);
    setLanguageLabels();

    // Without a splitter the label gets no place in the dialog, and no selection change is ever
    // connected to the preview.
    m_splitter = findChild<QSplitter *>();
    if (!m_splitter)
        return;

    m_previewLabel->setAlignment(Qt::AlignCenter);
    // Ignored lets the splitter size the label freely, so the scaled pixmap never becomes a size
    // hint that pushes the pane wider.
    m_previewLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_previewLabel->installEventFilter(this);
    m_splitter->addWidget(m_previewLabel);

    connect(this, &QFileDialog::currentChanged, this, &PreviewFileDialog::onCurrentChanged);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->size();
        // The dialog's size comes from the whole primary screen, not only its free area: a screen
        // of 1920 by 1080 gives 1536 by 864.
        resize(qRound(available.width() * 0.8), qRound(available.height() * 0.8));
    }
    const int w = width();
    // Widths in the ratio 1:3:2, where the third is the preview pane just added; a width of 1536
    // gives 256, 768 and 512.
    m_splitter->setSizes({w / 6, w / 2, w / 3});
    m_splitter->setCollapsible(0, true);
    m_splitter->setCollapsible(2, true);
}

void PreviewFileDialog::setLanguageLabels()
{
    const QString language = ocr::GlobalSettings::instance()->uiLanguage();
    QString accept, reject, fileName, fileType, lookIn;
    if (language.contains(QLatin1String("en"))) {
        accept = QStringLiteral("Open");
        reject = QStringLiteral("Cancel");
        fileName = QStringLiteral("File &name:");
        fileType = QStringLiteral("Files of type:");
        lookIn = QStringLiteral("Look in:");
        m_previewText = QStringLiteral("Preview");
    } else if (language.contains(QLatin1String("ru"))) {
        accept = QStringLiteral("Открыть");
        reject = QStringLiteral("Отмена");
        fileName = QStringLiteral("Путь");
        fileType = QStringLiteral("Фильтр имен");
        lookIn = QStringLiteral("Перейти к: ");
        m_previewText = QStringLiteral("Предварительный просмотр");
    } else {
        m_previewText.clear();
    }
    setLabelText(QFileDialog::Accept, accept);
    setLabelText(QFileDialog::Reject, reject);
    setLabelText(QFileDialog::FileName, fileName);
    setLabelText(QFileDialog::FileType, fileType);
    setLabelText(QFileDialog::LookIn, lookIn);
    // Shows the new placeholder at once when no image is on display.
    updatePreview();
}

bool PreviewFileDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_previewLabel && event->type() == QEvent::Resize)
        updatePreview();
    return QFileDialog::eventFilter(watched, event);
}

void PreviewFileDialog::onCurrentChanged(const QString &path)
{
    // Format by content: a file's suffix may lie, and non-images give null.
    m_pixmap = QPixmap(path, nullptr);
    updatePreview();
}

void PreviewFileDialog::updatePreview()
{
    if (m_pixmap.isNull()) {
        m_previewLabel->setPixmap(QPixmap());
        m_previewLabel->setText(m_previewText);
        return;
    }
    // Leaves ten pixels of margin in all: a 400 by 300 label and a 2000 by 1000 image give 390 by
    // 195.
    m_previewLabel->setPixmap(m_pixmap.scaled(m_previewLabel->width() - 10,
                                              m_previewLabel->height() - 10, Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation));
}
