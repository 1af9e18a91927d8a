#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

// MessagePack values, with the library kept behind this header. Safe from any thread.
namespace Wire {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What of a value the log must not show: the whole value, or parts of the array that it is.
struct Mask {
    bool whole = false;
    std::vector<Mask> elements;        // by index, as far as any is hidden
    std::shared_ptr<const Mask> rows;  // hides in every element alike, as in the rows of a list

    bool HidesNothing() const { return !whole && elements.empty() && !rows; }
};

// One value of a parsed message. Asking it for a form that it does not have throws Error.
class Value {
public:
    // Throws Error for bytes that are cut short, malformed or nested too deep. What it allocates is bounded
    // by their number, whatever counts they claim.
    static Value Parse(const QByteArray& bytes);

    bool IsNil() const;
    bool Bool() const;
    std::int64_t Integer() const;
    float Float() const;   // of any number
    QString Text() const;  // null for nil

    qsizetype Size() const;  // of an array
    Value At(qsizetype index) const;

    // For the log, with what the mask hides written as Log::kMask.
    QString ToJson(const Mask& hidden = {}) const;

private:
    explicit Value(std::shared_ptr<const void> object) : object(std::move(object)) {}

    std::shared_ptr<const void> object;  // shares the ownership of its message
};

// Integers take their shortest form.
class Writer {
public:
    void Nil();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Float(float value);
    void Text(const QString& text);  // nil for null
    void ArrayOf(qsizetype count);

    QByteArray bytes;
};

}  // namespace Wire
