/*
 * Reads an SVG file once, keeps its source and the attributes of its root and top-level groups,
 * and renders areas of it through librsvg. Each rendering parses the kept source afresh, edits
 * that private tree to show one piece or all, and passes the new markup on. The members therefore
 * stay unchanged after construction, which lets several threads render one drawing.
 */
#include "packer/picture/drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include "packer/base/problems.h"

namespace packer {
namespace {

constexpr double kLargestSide = 4096;

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

Document ParseXml(const std::string& source) {
  static std::once_flag started;
  // The parser's global state must be set up once, before threads parse side by side.
  std::call_once(started, xmlInitParser);
  Document document(xmlReadMemory(source.data(), static_cast<int>(source.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    xmlFreeDoc);
  if (document) return document;
  const xmlError* error = xmlGetLastError();
  throw std::runtime_error("malformed XML at line " + std::to_string(error ? error->line : 0));
}

Attributes AttributesOf(const xmlNode* element) {
  Attributes attributes;
  for (const xmlAttr* each = element->properties; each; each = each->next) {
    // The value hangs below the attribute as a child node; an attribute without one is kept with
    // empty text.
    attributes[Text(each->name)] = each->children ? Text(each->children->content) : "";
  }
  return attributes;
}

// The order found here defines the piece index. The constructor and Markup both use this function,
// so that entry n of pieces_ and group n of a fresh tree are the same piece.
std::vector<xmlNode*> GroupsIn(xmlNode* root) {
  std::vector<xmlNode*> groups;
  for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
    if (Text(child->name) == "g") groups.push_back(child);
  }
  return groups;
}

// Takes over `error`, which may be null. The message is copied before g_clear_error frees it.
void Require(bool done, GError* error) {
  if (done) return;
  const std::string reason = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw std::runtime_error(reason);
}

}  // namespace

std::string Attributes::Text(const std::string& name) const { return contains(name) ? at(name) : ""; }

std::vector<std::string> Attributes::Words(const std::string& name) const {
  std::string text = Text(name);
  // With commas turned into blanks, "1, 2,3" gives three words, and repeated separators give no
  // empty ones.
  std::ranges::replace(text, ',', ' ');
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

std::vector<double> Attributes::Numbers(const std::string& name) const {
  std::vector<double> numbers;
  for (const std::string& word : Words(name)) {
    char* end = nullptr;
    numbers.push_back(std::strtod(word.c_str(), &end));
    // strtod stops at the first character it can't use: "12px" leaves "px", which is refused
    // instead of being read as 12.
    if (*end) throw std::runtime_error(name + " must be numeric");
  }
  return numbers;
}

Drawing::Drawing(Path file)
    : file_(std::move(file)), source_(ReadFile(file_)), fingerprint_(Digest(source_)) {
  Blaming(file_, [&] {
    const Document document = ParseXml(source_);
    xmlNode* root = xmlDocGetRootElement(document.get());
    root_ = AttributesOf(root);
    for (const xmlNode* group : GroupsIn(root)) pieces_.push_back(AttributesOf(group));

    // A missing viewBox or a wrong count of numbers leaves the box empty, so the next test catches
    // these along with a box of no size.
    if (const auto box = root_.Numbers("viewBox"); box.size() == 4)
      view_box_ = {box[0], box[1], box[2], box[3]};
    if (view_box_.Empty()) throw std::runtime_error("the drawing needs a viewBox");
    if (source_.find("<text") != std::string::npos) {
      throw std::runtime_error("<text> would look different on every computer; draw the letters");
    }
  });
}

double Drawing::PixelsPerWorldUnit(PieceIndex piece) const {
  const Attributes& owner = piece && pieces_.at(*piece).contains("data-density") ? pieces_[*piece] : root_;
  const auto density = Blaming(file_, [&] { return owner.Numbers("data-density"); });
  if (!density.empty() && density[0] <= 0) throw ContentError(file_, "data-density must be above zero");
  // The callers divide the density by 100 to get pixels per SVG unit. The default thus means one
  // pixel per unit, and a density of 200 means two.
  return density.empty() ? 100 : density[0];
}

std::string Drawing::Markup(const Box& area, PieceIndex piece) const {
  const Document document = ParseXml(source_);
  xmlNode* root = xmlDocGetRootElement(document.get());
  const auto place = [&](const char* name, double value) {
    xmlSetProp(root, BAD_CAST name, BAD_CAST fmt::to_string(value).c_str());
  };
  // The root becomes a nested viewport inside the wrapper made below. Placed exactly on its own
  // viewBox, it keeps its coordinates: with the box -50 -50 100 100, the point (10, 10) is still
  // (10, 10) outside, so `area` can be given in the drawing's units.
  place("x", view_box_.x);
  place("y", view_box_.y);
  place("width", view_box_.width);
  place("height", view_box_.height);
  if (piece) {
    // The other pieces become definitions: unseen, but still there for a <use>.
    const std::vector<xmlNode*> groups = GroupsIn(root);
    // The groups were listed before this element was added, and the loop walks that list and not
    // the tree, because moving a node changes its siblings.
    xmlNode* hidden = xmlNewChild(root, root->ns, BAD_CAST "defs", nullptr);
    for (xmlNode* group : groups) {
      if (group == groups.at(*piece)) continue;
      xmlUnlinkNode(group);
      xmlAddChild(hidden, group);
    }
  }
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> text(xmlBufferCreate(), xmlBufferFree);
  // Only the root element is written, without an XML declaration, which would be malformed inside
  // the wrapper.
  xmlNodeDump(text.get(), document.get(), root, 0, 0);
  // librsvg makes a buffer as large as the outermost viewport for every translucent or masked element, so the
  // drawing is put into one that shows only the area.
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">{}</svg>)", area.x,
                     area.y, area.width, area.height, Text(xmlBufferContent(text.get())));
}

Image Drawing::Render(const Box& area, double scale, PieceIndex piece) const {
  return Blaming(file_, [&] {
    // Rounds up to whole pixels, and to at least one, so that the surface is never without size.
    // The small allowance absorbs floating-point error: 100 * 1.1 comes out slightly above 110 and
    // would otherwise become 111.
    const auto pixels = [&](double length) { return std::max(1.0, std::ceil(length * scale - 1e-6)); };
    if (pixels(std::max(area.width, area.height)) > kLargestSide) {
      throw std::runtime_error("the picture is over 4096 pixels long; lower its data-density");
    }
    Image image(static_cast<int>(pixels(area.width)), static_cast<int>(pixels(area.height)));
    // The area is widened to match the whole pixels. At scale 2 a width of 10.2 needs 20.4, so 21
    // pixels, and 10.5 units are shown. With the narrower area the proportions could differ from
    // the image's, and librsvg would shift or rescale the drawing to fit.
    const std::string markup = Markup({area.x, area.y, image.Width() / scale, image.Height() / scale}, piece);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()), markup.size(), &error),
        g_object_unref);
    Require(handle != nullptr, error);

    const RsvgRectangle viewport{0, 0, image.Whole().width, image.Whole().height};
    const bool drawn = rsvg_handle_render_document(handle.get(), image.NewPen().get(), &viewport, &error);
    Require(drawn, error);
    return image;
  });
}

Box Drawing::RoughInk(PieceIndex piece) const {
  // Measured on a small rendering, because the shapes' own bounds know nothing of clips and blurs.
  const double scale = 400 / std::max(view_box_.width, view_box_.height);
  Box ink = Render(view_box_, scale, piece).Ink();
  if (ink.Empty()) return {};
  // Two extra pixels make up for the coarse measurement; at scale 0.5 they are 4 SVG units. The
  // ink is counted from the image's corner, so the viewBox's corner is added back below, and the
  // margin is cut where it leaves the viewBox.
  ink = ink.Grown(2).Scaled(1 / scale);
  return Box{ink.x + view_box_.x, ink.y + view_box_.y, ink.width, ink.height}.Within(view_box_);
}

}  // namespace packer
