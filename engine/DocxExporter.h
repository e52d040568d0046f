#pragma once

#include "engine/FlowExporter.h"

#include <QXmlStreamWriter>

#include <optional>

namespace vorlix::engine {

class ZipWriter;

// Writes pages as a WordprocessingML package (DOCX): one section per page
// with the page's size and margins, exact-copy blocks as positioned frames.
class DocxExporter : public FlowExporter
{
public:
    explicit DocxExporter(const RtfExportParams& params);

protected:
    void beginPage(const PageSetup& setup, int index) override;
    void endPage(bool last) override;
    void beginFrame(const QRectF& box) override;
    void endFrame() override;
    void paragraph(const ParagraphOut& p) override;
    void beginTable(const TableOut& table) override;
    void beginRow(const TableOut& table, int row) override;
    void beginCell(const CellOut& cell) override;
    void endCell(const CellOut& cell) override;
    void endRow() override;
    void endTable() override;
    void picture(const QByteArray& png, const QSize& pixels, const QSizeF& size) override;
    bool finish(QByteArray& bytes, QString& error) override;

private:
    void paragraphProperties(const ParagraphOut* p);
    void run(const Run& r);
    void sectionProperties();
    QString relationship(const QString& type, const QString& target, bool external);

    QByteArray m_body;
    QXmlStreamWriter m_xml;
    PageSetup m_setup;
    std::optional<QRectF> m_frame;
    std::optional<QRectF> m_tableFrame;
    QByteArray m_relationships;
    QXmlStreamWriter m_rels;
    int m_nextRel = 1;
    int m_pictures = 0;
    std::vector<std::pair<QString, QByteArray>> m_media;
    QByteArray m_commentsXml;
    QXmlStreamWriter m_comments;
    int m_commentCount = 0;
};

} // namespace vorlix::engine
