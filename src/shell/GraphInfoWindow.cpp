// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphInfoWindow.h"

#include "AppState.h"
#include "CanvasTip.h"
#include "FactsReport.h"
#include "Forms.h"
#include "FormulaText.h"
#include "Palette.h"
#include "ParametricAnswers.h"
#include "PointList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kCopyText = QStringLiteral("テキストをコピー(&C)");
const QString kCopiedText = QStringLiteral("コピーしました");
constexpr int kCopiedMilliseconds = 2000;

QStringList Formulas(const graphs::GraphRecords& records)
{
    QStringList formulas;
    for (const graphs::GraphRecord& record : records) {
        formulas << FormulaText(record);
    }
    return formulas;
}

// A square of the palette colour with a black edge, so that the light colours show too.
QIcon Swatch(int color)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(QColor(PaletteColor(color)));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 11, 11);
    return QIcon(pixmap);
}

QTreeWidgetItem* AddRow(QTreeWidget* tree, const QString& text)
{
    auto* item = new QTreeWidgetItem(tree, {text});
    item->setExpanded(true);
    return item;
}

// Rows as high as their text wrapped to the column's width: the view itself measures them as one
// line however narrow the column.
class WrappingDelegate : public QStyledItemDelegate {
public:
    explicit WrappingDelegate(QTreeWidget* tree) : QStyledItemDelegate(tree), tree_(tree) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem wrapped = option;
        const int indent = index.parent().isValid() ? tree_->indentation() : 0;
        wrapped.rect = QRect(0, 0, std::max(1, tree_->header()->sectionSize(0) - indent), 1);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

private:
    QTreeWidget* tree_;
};

QTreeWidgetItem* AddLine(QTreeWidgetItem* parent, const QString& text)
{
    return new QTreeWidgetItem(parent, {graphs::WithUnbreakablePoints(text)});
}

// The lines of a graph that uses a parameter: its facts in the parameter's terms, each case of a
// fact beneath it, the case of the current value in bold on a light ground.
void AddParametricLines(QTreeWidgetItem* graph, const parameters::GraphAnswer& answer)
{
    if (!answer.atValue.isEmpty()) {
        AddLine(graph, answer.atValue);
    }
    for (const parameters::FactLine& fact : answer.facts) {
        QTreeWidgetItem* line = AddLine(graph, fact.text);
        for (const parameters::CaseLine& c : fact.cases) {
            QTreeWidgetItem* item = AddLine(line, c.text);
            if (c.current) {
                QFont bold = item->font(0);
                bold.setBold(true);
                item->setFont(0, bold);
                item->setBackground(0, QColor(255, 255, 204));
                item->setData(0, Qt::AccessibleDescriptionRole, QStringLiteral("いまの値の場合"));
            }
        }
    }
}

}  // namespace

GraphInfoWindow::GraphInfoWindow(const AppState& state, QFrame* canvas, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state)
{
    setObjectName(QStringLiteral("GraphInfoWindow"));
    setWindowTitle(QStringLiteral("グラフの情報"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(forms::UiFont(10.5));
    forms::SetPaleBackground(this);

    lstFacts_ = new QTreeWidget(this);
    lstFacts_->setObjectName(QStringLiteral("lstFacts"));
    lstFacts_->setAccessibleName(QStringLiteral("グラフの情報"));
    lstFacts_->setHeaderHidden(true);
    lstFacts_->setColumnCount(1);
    // Hidden, but a screen reader may still name the column.
    lstFacts_->setHeaderLabels({QStringLiteral("グラフと交点")});
    // Hidden, but a screen reader still reads the column's header: not its number.
    lstFacts_->setHeaderLabels({lstFacts_->accessibleName()});
    lstFacts_->setRootIsDecorated(false);
    lstFacts_->setItemsExpandable(false);
    lstFacts_->setIndentation(16);
    lstFacts_->setSelectionMode(QAbstractItemView::SingleSelection);
    // As wide as the window, long lines wrapping between points: no sideways scrolling.
    lstFacts_->header()->setSectionResizeMode(QHeaderView::Stretch);
    lstFacts_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstFacts_->setWordWrap(true);
    lstFacts_->setTextElideMode(Qt::ElideNone);
    lstFacts_->setItemDelegate(new WrappingDelegate(lstFacts_));
    // The view keeps its rows' heights when its column changes width: lay them out again.
    connect(lstFacts_->header(), &QHeaderView::sectionResized, lstFacts_, [this] { lstFacts_->doItemsLayout(); });

    cmdCopy_ = new QPushButton(kCopyText, this);
    cmdCopy_->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy_->setAccessibleName(QStringLiteral("テキストをコピー"));
    cmdWrite_ = new QPushButton(QStringLiteral("図に書き込む(&W)"), this);
    cmdWrite_->setObjectName(QStringLiteral("cmdWrite"));
    cmdWrite_->setAccessibleName(QStringLiteral("図に書き込む"));
    for (QPushButton* button : {cmdCopy_, cmdWrite_}) {
        button->setAutoDefault(false);
    }
    // Wide enough for either text of the copy button, so that the row does not move.
    cmdCopy_->setMinimumWidth(std::max(cmdCopy_->sizeHint().width(),
                                       cmdCopy_->fontMetrics().horizontalAdvance(kCopiedText) + 24));
    copied_ = new QTimer(this);
    copied_->setObjectName(QStringLiteral("copiedTimer"));
    copied_->setSingleShot(true);
    copied_->setInterval(kCopiedMilliseconds);
    connect(copied_, &QTimer::timeout, this, [this] { cmdCopy_->setText(kCopyText); });
    connect(cmdCopy_, &QPushButton::clicked, this, &GraphInfoWindow::cmdCopy_Click);
    connect(cmdWrite_, &QPushButton::clicked, this, &GraphInfoWindow::cmdWrite_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCopy_);
    buttons->addWidget(cmdWrite_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstFacts_);
    layout->addLayout(buttons);
    forms::SetTabOrder({lstFacts_, cmdCopy_, cmdWrite_});
    resize(440, 460);

    tip_ = new CanvasTip(canvas, state_.scaleFactor, [this]() -> const std::vector<NamedPoint>& {
        return points();
    }, this);
    refresh();
    lstFacts_->setFocus();
}

void GraphInfoWindow::refresh()
{
    const graphs::GraphRecords& records = state_.graphRecords;
    const QStringList formulas = Formulas(records);
    answers_ = graphs::AnswersOf(records);
    points_ = NamedPoints(records, answers_);
    // The row the keyboard was on stays current where the list still has it.
    int top = 0;
    int line = -1;
    if (QTreeWidgetItem* current = lstFacts_->currentItem()) {
        QTreeWidgetItem* parent = current->parent();
        top = lstFacts_->indexOfTopLevelItem(parent != nullptr ? parent : current);
        line = parent != nullptr ? parent->indexOfChild(current) : -1;
    }
    lstFacts_->clear();
    const std::vector<std::optional<parameters::GraphAnswer>> parametric =
        parameters::ParametricAnswers(records, state_.parameters, answers_, formulas);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int index = static_cast<int>(i);
        QTreeWidgetItem* graph = AddRow(
            lstFacts_, parametric[i] ? parametric[i]->heading
                                     : graphs::GraphLine(index, records[i], formulas.value(index)));
        graph->setForeground(0, QColor(PaletteTextColor(records[i].color)));
        graph->setIcon(0, Swatch(records[i].color));
        if (parametric[i]) {
            AddParametricLines(graph, *parametric[i]);
            continue;
        }
        for (const graphs::Fact& fact : answers_.facts[i]) {
            AddLine(graph, fact.name + QStringLiteral(": ") + fact.value);
        }
    }
    if (records.size() >= 2) {
        QTreeWidgetItem* crossings = AddRow(lstFacts_, QStringLiteral("交点"));
        if (const QString atValue = parameters::IntersectionsAtValue(records, state_.parameters);
            !atValue.isEmpty()) {
            AddLine(crossings, atValue);
        }
        for (const graphs::Intersection& pair : answers_.intersections) {
            AddLine(crossings, graphs::PairLine(pair));
        }
    }
    if (records.empty()) {
        AddRow(lstFacts_, QStringLiteral("描かれたグラフはありません"));
    }
    lstFacts_->expandAll();
    QTreeWidgetItem* current = lstFacts_->topLevelItem(std::min(top, lstFacts_->topLevelItemCount() - 1));
    if (current != nullptr && line >= 0 && line < current->childCount()) {
        current = current->child(line);
    }
    lstFacts_->setCurrentItem(current);
    cmdCopy_->setEnabled(!records.empty());
    cmdWrite_->setEnabled(!records.empty());
}

const std::vector<NamedPoint>& GraphInfoWindow::points() const { return points_; }

QString GraphInfoWindow::reportText() const
{
    return parameters::ParametricReport(state_.graphRecords, state_.parameters, answers_,
                                        Formulas(state_.graphRecords));
}

void GraphInfoWindow::placeBeside(const QWidget* owner)
{
    // Right of the main window where the screen has room, else left of it, so that the canvas
    // stays in view; on the screen in any case. The frame is not known before the window shows:
    // a small allowance stands in for it.
    constexpr int kFrameAllowance = 12;
    const QRect frame = owner->frameGeometry();
    const QRect screen = owner->screen()->availableGeometry();
    const int width = size().width() + kFrameAllowance;
    int x = frame.right() + 1;
    if (x + width > screen.right() + 1 && frame.left() - width >= screen.left()) {
        x = frame.left() - width;
    }
    x = std::max(screen.left(), std::min(x, screen.right() + 1 - width));
    const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - height()));
    move(x, y);
}

void GraphInfoWindow::cmdCopy_Click()
{
    QGuiApplication::clipboard()->setText(reportText());
    // The label without its access key keeps the key: Alt+C copies again at once.
    const QKeySequence key = cmdCopy_->shortcut();
    cmdCopy_->setText(kCopiedText);
    cmdCopy_->setShortcut(key);
    copied_->start();
}

void GraphInfoWindow::cmdWrite_Click()
{
    emit writeRequested();
}
