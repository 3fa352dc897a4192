#pragma once
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// A circuit diagram as data, rendered by one function.
//
//   drawing::Diagram d{851, 493};
//   d.wires.push_back({{{16, 1}, {16, 466}}, 3, drawing::Potential::Plus});  // a bus, 3 px wide
//   d.wires.push_back({{{18, 162}, {68, 162}}, 2, drawing::Potential::Plus});
//   d.joints.push_back({{211, 162}, drawing::Potential::Plus});
//   d.terminals.push_back({{79, 162}, "24"});
//   d.contacts.push_back({{256, 145 + 17}, true});     // 36 px long, lead rows 162..163
//   d.labels.push_back({QRect(100, 80, 80, 20), "KT"});
//   QImage off = drawing::render(d, drawing::Depth::Mono);    // Format_Mono, black on white
//   QImage on = drawing::render(d, drawing::Depth::Colour);   // Format_RGB32, + wires red, - wires blue
//
// Coordinates are pixels from the top-left corner. A point names the top-left pixel of a wire's
// cross-section: a wire of width w through (x, y) covers columns x..x+w-1 where it runs upright and
// rows y..y+w-1 where it runs level, and its corners are filled square. Run wires level or upright;
// a slanting segment is drawn with an aliased pen of the same width. Symbols sitting on a wire
// (joints, terminals, contacts) are placed by the same kind of point and centre themselves on
// the wire; boxed symbols (coils, resistors, diodes, capacitors, frames, text) take a rectangle.
// Everything is drawn without antialiasing, lettering in DejaVu Sans with antialiasing off, so a
// picture comes out the same on every machine. Lettering needs a QGuiApplication (offscreen will
// do); in picture_tests one is made by tests/pictures/drawing_app.cpp.
namespace drawing {

enum class Potential { None, Plus, Minus };  // colour in Depth::Colour: black, RGB(255,0,0), RGB(0,0,255)
enum class Depth { Mono, Colour };            // QImage::Format_Mono or QImage::Format_RGB32

struct Wire {
    std::vector<QPoint> points;  // a polyline
    int width = 2;
    Potential potential = Potential::None;
};

// A filled dot centred on the wire point `at` (a joint of wires of width `wireWidth`).
struct Joint {
    QPoint at;
    Potential potential = Potential::None;
    double radius = 3;
    int wireWidth = 2;
};

// A circle centred on the wire point `at` with `text` (a terminal number) inside.
struct Terminal {
    QPoint at;
    QString text;
    int radius = 11;
    int pixelSize = 11;  // of the number
    int wireWidth = 2;
};

// An open circle centred on the wire point `at` (an input, a pivot), 1 px ring.
struct Circle {
    QPoint at;
    int radius = 4;
    int wireWidth = 2;
};

// An outline: a rectangle, dashed or solid, with rounded ends if `radius` > 0.
struct Frame {
    QRect rect;
    bool dashed = true;
    int radius = 0;
    int width = 1;
};

// A contact on a wire of width 2 whose left (or, going down, top) end is `at`, `length` pixels
// long: the lead to a pivot circle 7 px in, the blade, and the fixed side from `length` - 9 on,
// marked with a short stop. Closed: the blade lies level on the wire; open: raised towards the
// upper right (going down: towards the lower left). `delay`: the arch of a time-delayed contact
// standing on the blade.
struct Contact {
    QPoint at;
    bool closed = true;
    bool delay = false;
    int length = 36;
    bool down = false;  // runs downwards instead of to the right
};

// A coil: a rectangle with a 2 px outline; in Depth::Colour filled with `fill` if given.
struct Coil {
    QRect body;
    std::optional<QColor> fill;
};

// A resistor: a rectangle with a 2 px outline, white inside.
struct Resistor {
    QRect body;
};

// A diode in its box: a triangle pointing `towards` with a bar at the tip.
struct Diode {
    enum Direction { Right, Left, Down, Up };
    QRect box;
    Direction towards = Right;
};

// A capacitor: two plates 2 px thick. Across a level wire (`acrossLevelWire`) the plates are the
// left and right sides of `box`; across an upright wire its top and bottom sides.
struct Capacitor {
    QRect box;
    bool acrossLevelWire = true;
};

// A supply switch pole on an upright wire of width 3 whose top end is `at`, `length` px long: the
// wire from the top ends in a crossbar on rows 11..12, the blade stands on a pivot circle on rows
// 25..29 and the wire goes on below it. Closed: the blade upright, touching the crossbar; open:
// leaning to the upper right, clear of it.
struct Switch {
    QPoint at;
    bool closed = false;
    int length = 38;
};

struct Text {
    QRect box;
    QString text;
    int pixelSize = 13;
    bool bold = false;
    int align = 0x0084;  // Qt::AlignCenter
};

struct Diagram {
    Diagram(int w, int h) : width(w), height(h) {}
    int width, height;
    std::vector<Wire> wires;
    std::vector<Joint> joints;
    std::vector<Terminal> terminals;
    std::vector<Circle> circles;
    std::vector<Frame> frames;
    std::vector<Contact> contacts;
    std::vector<Coil> coils;
    std::vector<Resistor> resistors;
    std::vector<Diode> diodes;
    std::vector<Capacitor> capacitors;
    std::vector<Switch> switches;
    std::vector<Text> labels;
};

// Draws the diagram on white. Mono: everything black. Colour: wires and joints in the colour of
// their potential, coil fills as given, all else black.
QImage render(const Diagram& d, Depth depth);

// The same drawing in parts, for a program that draws while it is idle: each step() draws the
// next band of paper, the next few elements or the next band of the one-bit copy, and returns
// whether a part remains; then take() gives the image that render() gives.
class Rendering {
public:
    Rendering(Diagram d, Depth depth);
    ~Rendering();
    bool step();
    QImage take();

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace drawing
