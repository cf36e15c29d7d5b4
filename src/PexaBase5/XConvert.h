#pragma once
// Message records and their wire encoding: the layout of a naturally aligned
// little-endian C structure (fields in declaration order, zero padding before
// each field to its alignment, tail padding to the record's alignment).
//
// Declaring a record
// ------------------
//   struct SitDownReqDef {
//       static constexpr const char* recordName = "SitDownReqDef";   // used in log lines
//       MsgHeadDef msgHeadInfo;                  // nested record
//       int32_t iTableNum = 0;                   // scalars: [u]int8/16/32/64_t, float
//       FixedText<32> szName;                    // text: 32 bytes of UTF-8, zero-filled
//       FixedArray<int8_t, 3> cUnused;           // integer array: exactly 3 elements
//       FixedArray<PropInfoMDef, 4> props;       // array of records
//       static constexpr auto fields() {
//           return std::tuple{field("msgHeadInfo", &SitDownReqDef::msgHeadInfo),
//                             field("iTableNum", &SitDownReqDef::iTableNum), ...};
//       }
//   };
// fields() is the one list the encoder, the decoder, debug printing and the
// script bindings read; a member it leaves out is never on the wire. Sizes of
// texts and arrays come from their types. bool, char, double, enums and float
// arrays are refused at compile time. An optional `static constexpr int32_t
// packLimit` caps every alignment inside the record (default 8: natural).
// Check the layout with static_assert(XConvert::GetObjectSize<T>() == 28).
//
// Encoding and decoding
// ---------------------
//   XResult<XConvert::Bytes> b = XConvert::ToByte(rec);   // !b: logged, send nothing
//   XResult<T> r = XConvert::ToObject<T>(bytes);          // !r: r.error() says why
//   int32_t pos = 12; XConvert::ToObject<ServerInfoDef>(bytes, pos);  // pos += 8
//   XConvert::ToObjectList<ServerInfoDef>(bytes, pos, count);  // counted run
// Reading is tolerant of short buffers: a number whose bytes are not all there
// keeps its default, while a text or byte array cut by the end fails the read.
// Everything here is stateless and safe to call from any thread.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/text/Utf.h"

// A fixed-size text field. It keeps the wire bytes as they are (zero-filled,
// possibly without a terminating NUL when the text fills the field).
template <size_t N>
class FixedText {
public:
    static_assert(N > 0, "a text field needs at least one byte");
    static constexpr size_t SizeConst = N;

    constexpr FixedText() = default;
    FixedText(std::string_view value) { assign(value); }  // NOLINT: texts assign naturally
    FixedText(const char* value) { assign(value ? std::string_view(value) : std::string_view()); }  // NOLINT
    FixedText& operator=(std::string_view value) { assign(value); return *this; }
    FixedText& operator=(const char* value) { assign(value ? std::string_view(value) : std::string_view()); return *this; }

    // A value longer than the field loses its end, possibly inside a character.
    void assign(std::string_view value) {
        raw_.fill(0);
        std::memcpy(raw_.data(), value.data(), std::min(value.size(), N));
    }
    // A value longer than the field is cut before the character that would not
    // fit whole, so a reader never gets half a character.
    void assignWhole(std::string_view value) { assign(engine::cutUtf8(value, N)); }
    // The whole field as UTF-8 text, NULs and what follows them included;
    // invalid sequences read as U+FFFD.
    std::string str() const;
    // The part before the first NUL (what a reader usually wants).
    std::string text() const;
    bool empty() const { return raw_[0] == 0; }

    std::span<const uint8_t, N> bytes() const { return raw_; }
    std::span<uint8_t, N> bytes() { return raw_; }
    bool operator==(const FixedText&) const = default;

private:
    std::array<uint8_t, N> raw_{};
};

// A fixed-size array field. It always stores N elements; `size()` is the
// length last assigned, which a script may have set to something other than N.
// Such an array cannot be encoded ("not match array length !").
template <class E, size_t N>
class FixedArray {
public:
    static constexpr size_t SizeConst = N;
    using value_type = E;

    constexpr FixedArray() = default;
    FixedArray(std::initializer_list<E> values) { assign(std::span<const E>(values.begin(), values.size())); }

    void assign(std::span<const E> values) {
        items_.fill(E{});
        std::copy_n(values.begin(), std::min(values.size(), N), items_.begin());
        length_ = values.size();
    }
    size_t size() const { return length_; }
    static constexpr size_t capacity() { return N; }
    E& operator[](size_t i) { return items_[i]; }
    const E& operator[](size_t i) const { return items_[i]; }
    E* begin() { return items_.data(); }
    E* end() { return items_.data() + N; }
    const E* begin() const { return items_.data(); }
    const E* end() const { return items_.data() + N; }
    std::array<E, N>& items() { return items_; }
    const std::array<E, N>& items() const { return items_; }
    bool operator==(const FixedArray&) const = default;

private:
    std::array<E, N> items_{};
    size_t length_ = N;
};

template <class T>
concept XRecord = requires {
    T::fields();
    { T::recordName } -> std::convertible_to<const char*>;
};

// The size annotation of a text or array field, as the field's type gives it:
// the byte count of a text or the element count of an array, and for an
// array of records the element record's name. Other fields have none (0).
struct MyAttribute {
    int32_t SizeConst = 0;
    const char* ArrayType = nullptr;
};

// One entry of a record's field list.
template <class R, class M>
struct XField {
    using Record = R;
    using Member = M;
    std::string_view name;
    M R::*member;
    bool secret = false;  // debug printing and scripts' tostring show "***" for it

    static constexpr MyAttribute attribute() {
        if constexpr (requires { M::SizeConst; }) {
            if constexpr (requires { typename M::value_type; }) {
                if constexpr (XRecord<typename M::value_type>)
                    return {int32_t(M::SizeConst), M::value_type::recordName};
            }
            return {int32_t(M::SizeConst), nullptr};
        } else {
            return {};
        }
    }
};

template <class R, class M>
constexpr XField<R, M> field(std::string_view name, M R::*member) {
    return {name, member};
}

// A field that carries a token, a password or a key: on the wire as any other,
// never printed.
template <class R, class M>
constexpr XField<R, M> secretField(std::string_view name, M R::*member) {
    return {name, member, true};
}

namespace xconvert_detail {
// Block copies and zero fills of run-time length, kept out of line: the
// library's vector loops beat the string instructions a constant size gets
// inlined as, for records of a few hundred bytes.
void copyBlock(void* to, const void* from, size_t n);
void growZeroed(std::vector<uint8_t>& out, size_t n);
// Grows `out` by `n` bytes copied from `from`: no zero fill first.
void appendBlock(std::vector<uint8_t>& out, const void* from, size_t n);

// A block of a size known here: small ones are copied inline, which beats a
// library call; large ones go to the library's vector loops.
inline constexpr size_t kInlineCopyLimit = 64;

template <size_t N>
inline void copySized(void* to, const void* from) {
    if constexpr (N <= kInlineCopyLimit) std::memcpy(to, from, N);
    else copyBlock(to, from, N);
}

// The same for a length the compiler mostly folds to a constant.
inline void copyRun(void* to, const void* from, size_t n) {
    if (n <= kInlineCopyLimit) std::memcpy(to, from, n);
    else copyBlock(to, from, n);
}
}  // namespace xconvert_detail

// The result of an encode or a decode: a value, or the error that stopped it.
template <class T>
class XResult {
public:
    XResult(T value) : ok_(true) { new (&value_) T(std::move(value)); }  // NOLINT: a value converts to success
    // A default value made in place, for decoders that write straight into it.
    // A plain record is copied as a block from one default kept aside, which
    // costs less than building it member by member.
    explicit XResult(std::in_place_t) : ok_(true) {
        if constexpr (std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>) {
            xconvert_detail::copyBlock(&value_, &defaultValue(), sizeof(T));
        } else {
            new (&value_) T();
        }
    }
    // A plain record whose first `head` bytes come from its wire image and the
    // rest from the default, for decoders that then read only the rest.
    XResult(std::in_place_t, const uint8_t* image, size_t head) : ok_(true) {
        if constexpr (std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>) {
            auto* to = reinterpret_cast<uint8_t*>(&value_);
            xconvert_detail::copyRun(to, image, head);
            xconvert_detail::copyRun(to + head, reinterpret_cast<const uint8_t*>(&defaultValue()) + head, sizeof(T) - head);
        } else {
            new (&value_) T();  // never chosen: only plain records take it
        }
    }
    // A plain record copied as a block from its wire image.
    XResult(std::in_place_t, const uint8_t* image) : ok_(true) {
        if constexpr (std::is_trivially_copyable_v<T>) xconvert_detail::copySized<sizeof(T)>(&value_, image);
        else new (&value_) T();  // never chosen: only plain records have a wire image
    }
    XResult(const XResult& o) : ok_(o.ok_), error_(o.error_) {
        if (ok_) new (&value_) T(o.value_);
    }
    XResult(XResult&& o) noexcept(std::is_nothrow_move_constructible_v<T>) : ok_(o.ok_), error_(std::move(o.error_)) {
        if (ok_) new (&value_) T(std::move(o.value_));
    }
    XResult& operator=(const XResult& o) {
        if (this != &o) {
            reset();
            if (o.ok_) new (&value_) T(o.value_);
            ok_ = o.ok_;
            error_ = o.error_;
        }
        return *this;
    }
    XResult& operator=(XResult&& o) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (this != &o) {
            reset();
            if (o.ok_) new (&value_) T(std::move(o.value_));
            ok_ = o.ok_;
            error_ = std::move(o.error_);
        }
        return *this;
    }
    ~XResult() { reset(); }

    static XResult fail(std::string message) {
        XResult r;
        r.error_ = std::move(message);
        return r;
    }
    bool ok() const { return ok_; }
    explicit operator bool() const { return ok(); }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    T& value() { return value_; }
    void setFailed(std::string message) {
        reset();
        error_ = std::move(message);
    }
    const std::string& error() const { return error_; }

private:
    XResult() {}
    static const T& defaultValue() {
        static const T kDefault{};
        return kDefault;
    }
    void reset() {
        if (ok_) value_.~T();
        ok_ = false;
    }
    union {
        T value_;
    };
    bool ok_ = false;
    std::string error_;
};

namespace xconvert_detail {

std::string decodeUtf8Lossy(const uint8_t* data, size_t n);
void logEncodeError(const std::string& message);

template <class T> struct IsFixedText : std::false_type {};
template <size_t N> struct IsFixedText<FixedText<N>> : std::true_type {};
template <class T> struct IsFixedArray : std::false_type {};
template <class E, size_t N> struct IsFixedArray<FixedArray<E, N>> : std::true_type {};

template <class T>
inline constexpr bool isInteger = std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t> ||
                                  std::is_same_v<T, uint16_t> || std::is_same_v<T, int16_t> ||
                                  std::is_same_v<T, uint32_t> || std::is_same_v<T, int32_t> ||
                                  std::is_same_v<T, uint64_t> || std::is_same_v<T, int64_t>;
template <class T>
inline constexpr bool isScalar = isInteger<T> || std::is_same_v<T, float>;

template <class T> constexpr int32_t recordSize();
template <class T> constexpr int32_t recordAlign();

template <class M>
constexpr int32_t naturalAlign() {
    if constexpr (isScalar<M>) {
        return int32_t(sizeof(M));
    } else if constexpr (IsFixedText<M>::value) {
        return 1;
    } else if constexpr (IsFixedArray<M>::value) {
        using E = typename M::value_type;
        if constexpr (XRecord<E>) return recordAlign<E>();
        else return int32_t(sizeof(E));
    } else {
        return recordAlign<M>();
    }
}

template <class M>
constexpr int32_t wireSize() {
    if constexpr (isScalar<M>) {
        return int32_t(sizeof(M));
    } else if constexpr (IsFixedText<M>::value) {
        return int32_t(M::SizeConst);
    } else if constexpr (IsFixedArray<M>::value) {
        using E = typename M::value_type;
        if constexpr (XRecord<E>) return int32_t(M::SizeConst) * recordSize<E>();
        else return int32_t(M::SizeConst * sizeof(E));
    } else {
        return recordSize<M>();
    }
}

template <class M>
constexpr void checkKind() {
    if constexpr (IsFixedArray<M>::value) {
        using E = typename M::value_type;
        static_assert(isInteger<E> || XRecord<E>, "arrays hold 8/16/32/64-bit integers or records only");
    } else {
        static_assert(isScalar<M> || IsFixedText<M>::value || XRecord<M>,
                      "record fields are [u]int8..64_t, float, FixedText, FixedArray or records");
    }
}

template <class R>
constexpr int32_t packLimitOf() {
    if constexpr (requires { R::packLimit; }) return R::packLimit;
    else return 8;
}

constexpr int32_t roundUp(int32_t v, int32_t a) { return (v + a - 1) / a * a; }

template <class R>
constexpr size_t fieldCount() { return std::tuple_size_v<decltype(R::fields())>; }

template <class R>
struct Layout {
    static_assert(fieldCount<R>() > 0, "a record has at least one field");
    int32_t size = 0;
    int32_t align = 1;
    std::array<int32_t, fieldCount<R>()> offsets{};
    std::array<int32_t, fieldCount<R>()> aligns{};
};

template <class R>
constexpr Layout<R> computeLayout() {
    Layout<R> out;
    int32_t running = 0;
    size_t i = 0;
    std::apply(
        [&](const auto&... f) {
            auto one = [&](const auto& fld) {
                using M = typename std::remove_cvref_t<decltype(fld)>::Member;
                checkKind<M>();
                const int32_t a = std::min(naturalAlign<M>(), packLimitOf<R>());
                running = roundUp(running, a);
                out.offsets[i] = running;
                out.aligns[i] = a;
                running += wireSize<M>();
                out.align = std::max(out.align, a);
                ++i;
            };
            (one(f), ...);
        },
        R::fields());
    out.size = roundUp(running, out.align);
    return out;
}

template <class R>
inline constexpr Layout<R> layoutOf = computeLayout<R>();

// The field list as a constant, so that every member pointer and offset is
// known at compile time and the field loops unroll into plain loads and stores.
template <class R>
inline constexpr auto fieldsOf = R::fields();

template <class R, size_t I>
constexpr const auto& fieldAt() { return std::get<I>(fieldsOf<R>); }

template <class T> constexpr int32_t recordSize() { return layoutOf<T>.size; }
template <class T> constexpr int32_t recordAlign() { return layoutOf<T>.align; }

// ---- records whose memory is their wire image ----
// When every field sits in memory where it sits on the wire, with the same
// bytes, a record encodes as one block copy with its padding zeroed and
// decodes as one block copy. The field kinds and sizes are checked at compile
// time; the offsets come from member pointers, whose arithmetic the compiler
// folds to a constant, so the choice costs nothing at run time. A member kept
// out of fields() rules the record out.

template <class M>
constexpr bool memberIsWire();

// Stands for any member's value, to count an aggregate's members by how many
// initializers its braces take.
struct AnyMember {
    template <class T>
    constexpr operator T() const;  // NOLINT: converts to every member type
};

template <class R, size_t... I>
constexpr bool bracesTake(std::index_sequence<I...>) {
    return requires { R{(void(I), AnyMember{})...}; };
}

// Every member of R is in its field list: none is left out to sit in what the
// wire calls padding, where a block copy would read it.
template <class R>
constexpr bool allMembersListed() {
    return std::is_aggregate_v<R> && bracesTake<R>(std::make_index_sequence<fieldCount<R>()>()) &&
           !bracesTake<R>(std::make_index_sequence<fieldCount<R>() + 1>());
}

template <class R>
constexpr bool kindsAreWire() {
    if constexpr (std::endian::native != std::endian::little || !std::is_trivially_copyable_v<R>) {
        return false;
    } else if constexpr (sizeof(R) != size_t(recordSize<R>()) || !allMembersListed<R>()) {
        return false;
    } else {
        return std::apply(
            [](const auto&... f) {
                return (memberIsWire<typename std::remove_cvref_t<decltype(f)>::Member>() && ...);
            },
            fieldsOf<R>);
    }
}

template <class M>
constexpr bool memberIsWire() {
    if constexpr (isScalar<M>) return true;
    else if constexpr (IsFixedText<M>::value) return sizeof(M) == M::SizeConst;
    else if constexpr (IsFixedArray<M>::value) return false;  // it keeps its length beside the items
    else return kindsAreWire<M>();
}

template <class R>
inline const R layoutProbe{};

template <class R>
bool offsetsAreWire();

template <class M>
bool memberOffsetsAreWire() {
    if constexpr (XRecord<M>) return offsetsAreWire<M>();
    else return true;
}

template <class R, size_t... I>
bool offsetsAreWireAt(std::index_sequence<I...>) {
    const auto* base = reinterpret_cast<const char*>(&layoutProbe<R>);
    return ((reinterpret_cast<const char*>(&(layoutProbe<R>.*(fieldAt<R, I>().member))) - base ==
                 layoutOf<R>.offsets[I] &&
             memberOffsetsAreWire<typename std::remove_cvref_t<decltype(fieldAt<R, I>())>::Member>()) &&
            ...);
}

template <class R>
bool offsetsAreWire() {
    return offsetsAreWireAt<R>(std::make_index_sequence<fieldCount<R>()>());
}

// The wire bytes no field covers (padding, nested records' included).
struct Gap {
    int32_t at = 0;
    int32_t len = 0;
};

template <class R>
constexpr void markFields(bool* used, int32_t base) {
    size_t i = 0;
    std::apply(
        [&](const auto&... f) {
            auto one = [&](const auto& fld) {
                using M = typename std::remove_cvref_t<decltype(fld)>::Member;
                const int32_t at = base + layoutOf<R>.offsets[i++];
                if constexpr (XRecord<M>) {
                    markFields<M>(used, at);
                } else {
                    for (int32_t k = 0; k < wireSize<M>(); ++k) used[at + k] = true;
                }
            };
            (one(f), ...);
        },
        fieldsOf<R>);
}

template <class R, size_t N>
constexpr size_t collectGaps(Gap* out) {
    std::array<bool, size_t(recordSize<R>())> used{};
    markFields<R>(used.data(), 0);
    size_t n = 0;
    for (int32_t k = 0; k < recordSize<R>(); ++k) {
        if (used[size_t(k)]) continue;
        if (k > 0 && !used[size_t(k - 1)]) {
            if (N) ++out[n - 1].len;
        } else {
            if (N) out[n] = {k, 1};
            ++n;
        }
    }
    return n;
}

template <class R>
inline constexpr auto gapsOf = [] {
    constexpr size_t n = collectGaps<R, 0>(nullptr);
    std::array<Gap, n> out{};
    if constexpr (n > 0) collectGaps<R, n>(out.data());
    return out;
}();

// A small image goes out in the word-sized pieces a copy of its size is made
// of, its padding cleared in each word on the way: a read of the bytes that
// follows (a decode of what was just encoded) then finds each of its pieces in
// one earlier store instead of stalling on the narrow stores of a fill.
template <size_t N>
inline constexpr size_t pieceSizeOf = N >= 16 ? 16 : N >= 8 ? 8 : N >= 4 ? 4 : N >= 2 ? 2 : 1;

template <size_t C>
struct PieceWord;
template <>
struct PieceWord<1> { using type = uint8_t; };
template <>
struct PieceWord<2> { using type = uint16_t; };
template <>
struct PieceWord<4> { using type = uint32_t; };
template <>
struct PieceWord<8> { using type = uint64_t; };
template <>
struct PieceWord<16> { typedef uint8_t type __attribute__((vector_size(16))); };

// 0xff over the bytes fields cover, 0 over the padding.
template <class R>
inline constexpr auto imageMaskOf = [] {
    std::array<uint8_t, sizeof(R)> mask{};
    mask.fill(0xff);
    for (const Gap& g : gapsOf<R>)
        for (int32_t k = 0; k < g.len; ++k) mask[size_t(g.at + k)] = 0;
    return mask;
}();

template <class R>
inline void putSmallImage(uint8_t* out, const R& rec) {
    constexpr size_t n = sizeof(R), c = pieceSizeOf<n>;
    static_assert(n <= kInlineCopyLimit);
    using W = typename PieceWord<c>::type;
    const auto* in = reinterpret_cast<const uint8_t*>(&rec);
    const auto piece = [&](size_t at) {
        W v, m;
        std::memcpy(&v, in + at, c);
        std::memcpy(&m, imageMaskOf<R>.data() + at, c);
        v &= m;
        std::memcpy(out + at, &v, c);
    };
    for (size_t at = 0; at + c <= n; at += c) piece(at);
    if constexpr (n % c != 0) piece(n - c);  // the last piece overlaps the one before
}

template <class R>
inline void appendImage(std::vector<uint8_t>& out, const R* rec) {
    if constexpr (sizeof(R) <= kInlineCopyLimit) {
        const size_t start = out.size();
        out.resize(start + sizeof(R));
        putSmallImage(out.data() + start, *rec);
    } else {
        const size_t start = out.size();
        appendBlock(out, rec, sizeof(R));
        for (const Gap& g : gapsOf<R>) std::memset(out.data() + start + g.at, 0, size_t(g.len));
    }
}

// Writes the record's memory as its wire bytes; only for a record whose
// kinds and offsets are its wire's.
template <class R>
inline void copyWireImage(const R& rec, uint8_t* out) {
    if constexpr (sizeof(R) <= kInlineCopyLimit) {
        putSmallImage(out, rec);
    } else {
        copySized<sizeof(R)>(out, &rec);
        for (const Gap& g : gapsOf<R>) std::memset(out + g.at, 0, size_t(g.len));
    }
}

// ---- records whose first fields are their wire image ----
// A record that is not its wire image as a whole (an array keeping its
// length, a member kept out of the wire, a wider alignment further on) mostly
// is one up to some field: those leading fields are copied as one block and
// only the rest go field by field. How many lead is settled by member
// offsets, which the compiler folds to a constant like offsetsAreWire.

template <class R, size_t I>
using FieldMember = typename std::remove_cvref_t<decltype(fieldAt<R, I>())>::Member;

// The longest run of leading fields of wire kinds that the record lays end to
// end: where it pads between two fields an unlisted member could sit (the
// padding inside a nested image is its own and holds none).
template <class R, size_t... I>
constexpr size_t leadingImageLimit(std::index_sequence<I...>) {
    if constexpr (std::endian::native != std::endian::little) {
        return 0;
    } else {
        size_t n = 0;
        bool open = true;
        const auto one = [&](size_t i, bool wire, int32_t end) {
            open = open && wire && (i == 0 || layoutOf<R>.offsets[i] == end);
            if (open) ++n;
        };
        int32_t end = 0;
        ((one(I, memberIsWire<FieldMember<R, I>>(), end), end = layoutOf<R>.offsets[I] + wireSize<FieldMember<R, I>>()),
         ...);
        return n;
    }
}

template <class R>
inline constexpr size_t leadingImageLimitOf = leadingImageLimit<R>(std::make_index_sequence<fieldCount<R>()>());

// Wire bytes the first n fields end at, for every n.
template <class R, size_t... I>
constexpr auto fieldEnds(std::index_sequence<I...>) {
    return std::array<int32_t, sizeof...(I) + 1>{0, (layoutOf<R>.offsets[I] + wireSize<FieldMember<R, I>>())...};
}

template <class R>
inline constexpr auto fieldEndsOf = fieldEnds<R>(std::make_index_sequence<fieldCount<R>()>());

template <class R, size_t I>
bool fieldSitsAsOnWire() {
    const auto* base = reinterpret_cast<const char*>(&layoutProbe<R>);
    return reinterpret_cast<const char*>(&(layoutProbe<R>.*(fieldAt<R, I>().member))) - base ==
               layoutOf<R>.offsets[I] &&
           memberOffsetsAreWire<FieldMember<R, I>>();
}

template <class R, size_t... I>
size_t leadingImageFieldsAt(std::index_sequence<I...>) {
    size_t n = 0;
    bool open = true;
    ((open = open && fieldSitsAsOnWire<R, I>(), n += open ? 1 : 0), ...);
    return n;
}

// How many leading fields sit in memory as on the wire (0 for a record that
// is its image as a whole, which goes its own way).
template <class R>
size_t leadingImageFields() {
    if constexpr (leadingImageLimitOf<R> == 0 || kindsAreWire<R>()) return 0;
    else return leadingImageFieldsAt<R>(std::make_index_sequence<leadingImageLimitOf<R>>());
}

// Copies the first `head` bytes of the record to the wire, the padding inside
// them zeroed.
template <class R>
inline void copyLeadingImage(const R& rec, uint8_t* out, size_t head) {
    copyRun(out, &rec, head);
    for (const Gap& g : gapsOf<R>)
        if (size_t(g.at) < head) std::memset(out + g.at, 0, size_t(g.len));
}

// ---- writing: the output is zeroed and sized by the caller ----

template <class V>
inline void putScalar(uint8_t* out, V v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &v, sizeof(V));
    } else {
        using U = std::make_unsigned_t<std::conditional_t<std::is_same_v<V, float>, uint32_t, V>>;
        U u;
        std::memcpy(&u, &v, sizeof(V));
        for (size_t b = 0; b < sizeof(V); ++b) out[b] = uint8_t(u >> (8 * b));
    }
}

template <class V>
inline V getScalar(const uint8_t* in) {
    V v;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, in, sizeof(V));
    } else {
        using U = std::make_unsigned_t<std::conditional_t<std::is_same_v<V, float>, uint32_t, V>>;
        U u = 0;
        for (size_t b = 0; b < sizeof(V); ++b) u |= U(in[b]) << (8 * b);
        std::memcpy(&v, &u, sizeof(V));
    }
    return v;
}

template <XRecord R>
bool encodeRecord(const R& rec, uint8_t* out, std::string& err);

// An array a script assigned with another length than its field's.
template <class R>
[[gnu::noinline, gnu::cold]] bool lengthMismatch(std::string_view name, std::string& err) {
    err = std::string(R::recordName) + "::" + std::string(name) + " not match array length !";
    return false;
}

template <class R, class M>
inline bool lengthMatches(const M& v, std::string_view name, std::string& err) {
    if (v.size() == M::SizeConst) [[likely]] return true;
    return lengthMismatch<R>(name, err);
}

template <class R, class M>
bool encodeField(const R& rec, std::string_view name, const M& v, uint8_t* out, std::string& err) {
    if constexpr (isScalar<M>) {
        putScalar(out, v);
    } else if constexpr (IsFixedText<M>::value) {
        std::memcpy(out, v.bytes().data(), M::SizeConst);
    } else if constexpr (IsFixedArray<M>::value) {
        using E = typename M::value_type;
        if (!lengthMatches<R>(v, name, err)) return false;
        if constexpr (XRecord<E>) {
            for (size_t k = 0; k < M::SizeConst; ++k)
                if (!encodeRecord(v[k], out + k * size_t(recordSize<E>()), err)) return false;
        } else if constexpr (sizeof(E) == 1 || std::endian::native == std::endian::little) {
            std::memcpy(out, v.items().data(), M::SizeConst * sizeof(E));
        } else {
            for (size_t k = 0; k < M::SizeConst; ++k) putScalar(out + k * sizeof(E), v[k]);
        }
    } else {
        return encodeRecord(v, out, err);
    }
    (void)rec;
    return true;
}

template <XRecord R, size_t... I>
bool encodeFields(const R& rec, uint8_t* out, std::string& err, std::index_sequence<I...>) {
    return (encodeField(rec, fieldAt<R, I>().name, rec.*(fieldAt<R, I>().member), out + layoutOf<R>.offsets[I], err) &&
            ...);
}

// The fields from the `skip`th on into their zeroed place.
template <XRecord R, size_t... I>
bool encodeFieldsPast(const R& rec, uint8_t* out, std::string& err, size_t skip, std::index_sequence<I...>) {
    return ((I < skip ||
             encodeField(rec, fieldAt<R, I>().name, rec.*(fieldAt<R, I>().member), out + layoutOf<R>.offsets[I], err)) &&
            ...);
}

template <XRecord R>
bool encodeRecord(const R& rec, uint8_t* out, std::string& err) {
    if constexpr (kindsAreWire<R>()) {
        if (offsetsAreWire<R>()) {
            copyWireImage(rec, out);
            return true;
        }
    }
    const size_t lead = leadingImageFields<R>();
    if (lead > 0) copyLeadingImage(rec, out, size_t(fieldEndsOf<R>[lead]));
    return encodeFieldsPast(rec, out, err, lead, std::make_index_sequence<fieldCount<R>()>());
}

// ---- reading: positions are absolute in the buffer, `off` counts from the
// record's first byte ----

struct Source {
    const uint8_t* data;
    int64_t len;
    bool holds(int64_t pos, int64_t n) const { return pos >= 0 && pos + n <= len; }
};

template <XRecord R>
bool decodeRecord(R& rec, const Source& src, int64_t start, int64_t& consumed, std::string& err);

// The nested-record rule: read when at least its alignment's worth of bytes
// remain at the aligned position, else keep the default and move on by the
// alignment only.
template <XRecord E>
bool decodeNested(E& rec, const Source& src, int64_t start, int64_t& off, std::string& err) {
    constexpr int32_t a = recordAlign<E>();
    const int64_t pos = start + off;
    if (src.len - pos < a) {
        off += a;
        return true;
    }
    int64_t used = 0;
    if (!decodeRecord(rec, src, pos, used, err)) return false;
    off += used;
    return true;
}

template <class R, class M>
bool decodeField(std::string_view name, M& v, const Source& src, int64_t start, int64_t& off, int32_t align,
                 std::string& err) {
    off = (off + align - 1) / align * align;
    const int64_t pos = start + off;
    auto outside = [&] {
        err = std::string(R::recordName) + "::" + std::string(name) + " lies outside the buffer";
        return false;
    };
    if constexpr (isScalar<M>) {
        if (src.holds(pos, sizeof(M))) v = getScalar<M>(src.data + pos);
        off += sizeof(M);
    } else if constexpr (IsFixedText<M>::value) {
        if (!src.holds(pos, M::SizeConst)) return outside();
        std::memcpy(v.bytes().data(), src.data + pos, M::SizeConst);
        off += M::SizeConst;
    } else if constexpr (IsFixedArray<M>::value) {
        using E = typename M::value_type;
        if (!lengthMatches<R>(v, name, err)) return false;
        if constexpr (XRecord<E>) {
            for (size_t k = 0; k < M::SizeConst; ++k)
                if (!decodeNested(v[k], src, start, off, err)) return false;
        } else if constexpr (sizeof(E) == 1) {
            if (!src.holds(pos, M::SizeConst)) return outside();
            std::memcpy(v.items().data(), src.data + pos, M::SizeConst);
            off += M::SizeConst;
        } else {
            for (size_t k = 0; k < M::SizeConst; ++k) {
                const int64_t p = pos + int64_t(k * sizeof(E));
                if (src.holds(p, sizeof(E))) v[k] = getScalar<E>(src.data + p);
            }
            off += int64_t(M::SizeConst * sizeof(E));
        }
    } else {
        return decodeNested(v, src, start, off, err);
    }
    return true;
}

template <XRecord R, size_t... I>
bool decodeFields(R& rec, const Source& src, int64_t start, int64_t& off, std::string& err,
                  std::index_sequence<I...>) {
    return (decodeField<R>(fieldAt<R, I>().name, rec.*(fieldAt<R, I>().member), src, start, off,
                           layoutOf<R>.aligns[I], err) &&
            ...);
}

// The whole record lies inside the buffer: every field is read at its fixed
// offset, which is what the tolerant rules below come to in that case.
template <XRecord R>
bool decodeWhole(R& rec, const uint8_t* in, std::string& err);

template <class R, class M>
bool decodeWholeField(std::string_view name, M& v, const uint8_t* in, std::string& err) {
    if constexpr (isScalar<M>) {
        v = getScalar<M>(in);
    } else if constexpr (IsFixedText<M>::value) {
        std::memcpy(v.bytes().data(), in, M::SizeConst);
    } else if constexpr (IsFixedArray<M>::value) {
        using E = typename M::value_type;
        if (!lengthMatches<R>(v, name, err)) return false;
        if constexpr (XRecord<E>) {
            for (size_t k = 0; k < M::SizeConst; ++k)
                if (!decodeWhole(v[k], in + k * size_t(recordSize<E>()), err)) return false;
        } else if constexpr (sizeof(E) == 1 || std::endian::native == std::endian::little) {
            std::memcpy(v.items().data(), in, M::SizeConst * sizeof(E));
        } else {
            for (size_t k = 0; k < M::SizeConst; ++k) v[k] = getScalar<E>(in + k * sizeof(E));
        }
    } else {
        return decodeWhole(v, in, err);
    }
    return true;
}

template <XRecord R, size_t... I>
bool decodeWholeFields(R& rec, const uint8_t* in, std::string& err, std::index_sequence<I...>) {
    return (decodeWholeField<R>(fieldAt<R, I>().name, rec.*(fieldAt<R, I>().member), in + layoutOf<R>.offsets[I],
                                err) &&
            ...);
}

// The fields from the `skip`th on, of a record lying whole in the buffer.
template <XRecord R, size_t... I>
bool decodeWholeFieldsPast(R& rec, const uint8_t* in, std::string& err, size_t skip, std::index_sequence<I...>) {
    return ((I < skip || decodeWholeField<R>(fieldAt<R, I>().name, rec.*(fieldAt<R, I>().member),
                                             in + layoutOf<R>.offsets[I], err)) &&
            ...);
}

template <XRecord R>
bool decodeWhole(R& rec, const uint8_t* in, std::string& err) {
    if constexpr (kindsAreWire<R>()) {
        if (offsetsAreWire<R>()) {
            copySized<sizeof(R)>(&rec, in);
            return true;
        }
    }
    const size_t lead = leadingImageFields<R>();
    if (lead > 0) copyRun(&rec, in, size_t(fieldEndsOf<R>[lead]));
    return decodeWholeFieldsPast(rec, in, err, lead, std::make_index_sequence<fieldCount<R>()>());
}

template <XRecord R>
bool decodeRecord(R& rec, const Source& src, int64_t start, int64_t& consumed, std::string& err) {
    if (src.len - start >= recordSize<R>()) {
        consumed = recordSize<R>();
        return decodeWhole(rec, src.data + start, err);
    }
    int64_t off = 0;
    const bool ok = decodeFields(rec, src, start, off, err, std::make_index_sequence<fieldCount<R>()>());
    constexpr int32_t a = layoutOf<R>.align;
    consumed = (off + a - 1) / a * a;
    return ok;
}

// ---- debug printing ----

template <XRecord R>
void printRecord(const R& rec, std::string& out);

template <class M>
void printValue(const M& v, std::string& out) {
    if constexpr (std::is_same_v<M, float>) {
        out += std::to_string(v);
    } else if constexpr (isInteger<M>) {
        if constexpr (std::is_signed_v<M>) out += std::to_string(int64_t(v));
        else out += std::to_string(uint64_t(v));
    } else if constexpr (IsFixedText<M>::value) {
        out += '"';
        out += v.text();
        out += '"';
    } else if constexpr (IsFixedArray<M>::value) {
        out += '[';
        for (size_t k = 0; k < M::SizeConst; ++k) {
            if (k) out += ", ";
            printValue(v[k], out);
        }
        out += ']';
    } else {
        printRecord(v, out);
    }
}

// An empty secret text prints as empty, since that tells nothing of a secret.
template <class M>
void printSecret(const M& v, std::string& out) {
    if constexpr (IsFixedText<M>::value) {
        if (v.empty()) {
            out += "\"\"";
            return;
        }
    }
    out += "***";
}

template <XRecord R>
void printRecord(const R& rec, std::string& out) {
    out += R::recordName;
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... f) {
            auto one = [&](const auto& fld) {
                if (!first) out += ", ";
                first = false;
                out += fld.name;
                out += '=';
                if (fld.secret)
                    printSecret(rec.*(fld.member), out);
                else
                    printValue(rec.*(fld.member), out);
            };
            (one(f), ...);
        },
        fieldsOf<R>);
    out += '}';
}

}  // namespace xconvert_detail

template <size_t N>
std::string FixedText<N>::str() const {
    return xconvert_detail::decodeUtf8Lossy(raw_.data(), N);
}

template <size_t N>
std::string FixedText<N>::text() const {
    const auto* nul = static_cast<const uint8_t*>(std::memchr(raw_.data(), 0, N));
    return xconvert_detail::decodeUtf8Lossy(raw_.data(), nul ? size_t(nul - raw_.data()) : N);
}

// What code that handles records of any type (packers, script bindings) needs
// to know about one record type.
struct XRecordInfo {
    const char* name;
    int32_t size;
    int32_t align;
    bool (*encode)(const void* rec, uint8_t* out, std::string& err);  // `size` zeroed bytes
    bool (*decode)(void* rec, std::span<const uint8_t> data, int32_t& unAlignOffset, std::string& err);
    std::string (*debugString)(const void* rec);
};

class XConvert {
public:
    using Bytes = std::vector<uint8_t>;

    // The padded bytes of a record, or an error (already logged) when a field
    // cannot be encoded; callers send nothing then.
    template <XRecord T>
    static XResult<Bytes> ToByte(const T& rec) {
        Bytes out;
        std::string err;
        if (!AppendBytes(rec, out, err)) return XResult<Bytes>::fail(std::move(err));
        return out;
    }

    // Appends the record's bytes to `out`; on failure `out` is left as it was.
    template <XRecord T>
    static bool AppendBytes(const T& rec, Bytes& out, std::string& err) {
        const size_t start = out.size();
        if constexpr (xconvert_detail::kindsAreWire<T>()) {
            if (xconvert_detail::offsetsAreWire<T>()) {
                xconvert_detail::appendImage(out, &rec);  // padding zeroed
                return true;
            }
        }
        // A leading image is appended as it stands instead of over zeros.
        const size_t lead = xconvert_detail::leadingImageFields<T>();
        if (lead > 0) {
            const size_t head = size_t(xconvert_detail::fieldEndsOf<T>[lead]);
            xconvert_detail::appendBlock(out, &rec, head);
            for (const auto& g : xconvert_detail::gapsOf<T>)
                if (size_t(g.at) < head) std::memset(out.data() + start + g.at, 0, size_t(g.len));
            xconvert_detail::growZeroed(out, size_t(GetObjectSize<T>()) - head);
            if (xconvert_detail::encodeFieldsPast(rec, out.data() + start, err, lead,
                                                  std::make_index_sequence<xconvert_detail::fieldCount<T>()>()))
                return true;
            out.resize(start);
            xconvert_detail::logEncodeError(err);
            return false;
        }
        xconvert_detail::growZeroed(out, size_t(GetObjectSize<T>()));
        if (xconvert_detail::encodeRecord(rec, out.data() + start, err)) return true;
        out.resize(start);
        xconvert_detail::logEncodeError(err);
        return false;
    }
    static bool AppendBytes(const void* rec, const XRecordInfo& info, Bytes& out, std::string& err);

    // One record from the start of `data`.
    template <XRecord T>
    static XResult<T> ToObject(std::span<const uint8_t> data) {
        int32_t pos = 0;
        return ToObject<T>(data, pos);
    }

    // One record from `unAlignOffset`, which then moves past the record's
    // padded size. On failure the position is left unchanged. The record is
    // decoded in place: the result holds the only copy.
    template <XRecord T>
    static XResult<T> ToObject(std::span<const uint8_t> data, int32_t& unAlignOffset) {
        const uint8_t* image = nullptr;
        if constexpr (xconvert_detail::kindsAreWire<T>()) {
            if (xconvert_detail::offsetsAreWire<T>() && unAlignOffset >= 0 &&
                int64_t(data.size()) - unAlignOffset >= int64_t(sizeof(T)))
                image = data.data() + unAlignOffset;
        }
        // A record led by its image and lying whole in the buffer: the lead
        // comes in one block with the default of the rest, which is read next.
        size_t lead = 0;
        if constexpr (std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>) {
            if (!image && unAlignOffset >= 0 && int64_t(data.size()) - unAlignOffset >= int64_t(GetObjectSize<T>()))
                lead = xconvert_detail::leadingImageFields<T>();
        }
        const uint8_t* at = lead > 0 ? data.data() + unAlignOffset : nullptr;
        // One result object on every path, so that it is built where the
        // caller wants it and never copied.
        XResult<T> out = image  ? XResult<T>{std::in_place, image}
                         : lead ? XResult<T>{std::in_place, at, size_t(xconvert_detail::fieldEndsOf<T>[lead])}
                                : XResult<T>{std::in_place};
        if (lead > 0) {
            std::string err;
            if (xconvert_detail::decodeWholeFieldsPast(*out, at, err, lead,
                                                       std::make_index_sequence<xconvert_detail::fieldCount<T>()>()))
                unAlignOffset = int32_t(std::min<int64_t>(int64_t(unAlignOffset) + GetObjectSize<T>(), INT32_MAX));
            else
                out.setFailed(std::move(err));
        } else if (image) {
            unAlignOffset = int32_t(std::min<int64_t>(int64_t(unAlignOffset) + int64_t(sizeof(T)), INT32_MAX));
        } else {
            std::string err;
            if (!readInto(&*out, data, unAlignOffset, err)) out.setFailed(std::move(err));
        }
        return out;
    }

    // `count` records lying end to end from `unAlignOffset` (a server, prop or
    // player list). A count that the remaining bytes cannot hold is a
    // malformed message, never a run of default records.
    template <XRecord T>
    static XResult<std::vector<T>> ToObjectList(std::span<const uint8_t> data, int32_t& unAlignOffset,
                                                int64_t count) {
        constexpr int64_t size = GetObjectSize<T>();
        const int64_t remaining = int64_t(data.size()) - unAlignOffset;
        if (count < 0 || unAlignOffset < 0 || (size > 0 && count > remaining / size))
            return XResult<std::vector<T>>::fail(std::string(T::recordName) + " list of " + std::to_string(count) +
                                                 " does not fit in " + std::to_string(std::max<int64_t>(remaining, 0)) +
                                                 " bytes");
        std::vector<T> out(static_cast<size_t>(count));
        int32_t pos = unAlignOffset;
        std::string err;
        for (auto& rec : out)
            if (!readInto(&rec, data, pos, err)) return XResult<std::vector<T>>::fail(std::move(err));
        unAlignOffset = pos;
        return out;
    }

    template <XRecord T>
    static constexpr int32_t GetObjectSize() { return xconvert_detail::recordSize<T>(); }
    template <XRecord T>
    static constexpr int32_t GetAlignSize() { return xconvert_detail::recordAlign<T>(); }

    // The part of a text before its first NUL.
    static std::string ByteArray2Str(std::string_view text);

    // "Name{field=value, ...}", texts cut at their first NUL, secret fields as "***".
    template <XRecord T>
    static std::string ToDebugString(const T& rec) {
        std::string out;
        xconvert_detail::printRecord(rec, out);
        return out;
    }

    template <XRecord T>
    static const XRecordInfo& Info() {
        static constexpr XRecordInfo info{
            T::recordName,
            GetObjectSize<T>(),
            GetAlignSize<T>(),
            [](const void* rec, uint8_t* out, std::string& err) {
                return xconvert_detail::encodeRecord(*static_cast<const T*>(rec), out, err);
            },
            [](void* rec, std::span<const uint8_t> data, int32_t& pos, std::string& err) {
                return readInto(static_cast<T*>(rec), data, pos, err);
            },
            [](const void* rec) { return ToDebugString(*static_cast<const T*>(rec)); },
        };
        return info;
    }

private:
    template <XRecord T>
    static bool readInto(T* rec, std::span<const uint8_t> data, int32_t& unAlignOffset, std::string& err) {
        if (unAlignOffset < 0) {
            err = std::string(T::recordName) + " read at negative offset";
            return false;
        }
        const xconvert_detail::Source src{data.data(), int64_t(data.size())};
        int64_t used = 0;
        if (!xconvert_detail::decodeRecord(*rec, src, unAlignOffset, used, err)) return false;
        const int64_t next = unAlignOffset + used;
        unAlignOffset = int32_t(std::min<int64_t>(next, INT32_MAX));
        return true;
    }
};

// A record of any type, for code that is not a template (packers, scripts).
class XRecordRef {
public:
    template <XRecord T>
    XRecordRef(const T& rec) : rec_(&rec), info_(&XConvert::Info<T>()) {}  // NOLINT: any record converts
    const void* get() const { return rec_; }
    const XRecordInfo& info() const { return *info_; }
    XResult<XConvert::Bytes> ToByte() const {
        XConvert::Bytes out;
        std::string err;
        if (!XConvert::AppendBytes(rec_, *info_, out, err)) return XResult<XConvert::Bytes>::fail(std::move(err));
        return out;
    }

private:
    const void* rec_;
    const XRecordInfo* info_;
};
