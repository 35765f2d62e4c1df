#include "bgrx_to_nv12.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Fixed-point BT.709 limited-range coefficients; each chroma row sums to 0,
// so a grey is exactly 128.
constexpr int bits = 14;
constexpr double kr = 0.2126, kb = 0.0722, kg = 1 - kr - kb;
constexpr int fixed(double v) { return int(v * (1 << bits) + (v < 0 ? -0.5 : 0.5)); }
constexpr int yr = fixed(219.0 / 255 * kr), yg = fixed(219.0 / 255 * kg), yb = fixed(219.0 / 255 * kb);
constexpr int ur = fixed(-224.0 / 255 * kr / (2 * (1 - kb))), ub = fixed(224.0 / 255 * 0.5), ug = -ur - ub;
constexpr int vr = fixed(224.0 / 255 * 0.5), vb = fixed(-224.0 / 255 * kb / (2 * (1 - kr))), vg = -vr - vb;
constexpr int half = 1 << (bits - 1);

// Byte offsets of red and blue in a pixel; green is 1.
template <bool rgbx>
constexpr int red_at = rgbx ? 0 : 2;
template <bool rgbx>
constexpr int blue_at = rgbx ? 2 : 0;

template <bool rgbx>
inline uint8_t luma(const uint8_t* p) {
    return uint8_t(16 + ((yr * p[red_at<rgbx>] + yg * p[1] + yb * p[blue_at<rgbx>] + half) >> bits));
}

// Chroma is taken as FFmpeg's own conversion (swscale) takes it: the mean of
// each horizontal pair, then the rows halved with swscale's bicubic filter
// (eight rows, a = -0.6) around the pair of rows a chroma row stands for,
// edges repeated. With a 2x2 mean instead, recordings came out 0.6 dB below
// FFmpeg's own at the same bit rate.
constexpr int taps[8] = {-58, -173, 493, 1786, 1786, 493, -173, -58};  // sum 1 << tap_bits
constexpr int tap_bits = 12;
// A pair's chroma (channel sums, 2 << bits) kept at 1 << chroma_bits in 16 bits.
constexpr int chroma_bits = 6;
constexpr int pair_shift = bits + 1 - chroma_bits;
constexpr int out_shift = tap_bits + chroma_bits;

inline int16_t pair_chroma(int cr, int cg, int cb, int r, int g, int b) {
    return int16_t((cr * r + cg * g + cb * b + (1 << (pair_shift - 1))) >> pair_shift);
}

inline uint8_t filtered(const int16_t* const rows[8], int x) {
    int sum = (128 << out_shift) + (1 << (out_shift - 1));
    for (int i = 0; i < 8; ++i) sum += taps[i] * rows[i][x];
    sum >>= out_shift;
    return uint8_t(sum < 0 ? 0 : sum > 255 ? 255 : sum);
}

#if defined(__SSE2__)
// The sums of neighbouring 32-bit lanes: a0+a1, a2+a3, b0+b1, b2+b3.
inline __m128i add_pairs(__m128i a, __m128i b) {
    const __m128 fa = _mm_castsi128_ps(a), fb = _mm_castsi128_ps(b);
    return _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(2, 0, 2, 0))),
                         _mm_castps_si128(_mm_shuffle_ps(fa, fb, _MM_SHUFFLE(3, 1, 3, 1))));
}

// Four pixels' weighted channel sums as 32-bit lanes.
inline __m128i dot4(__m128i pixels, __m128i coef) {
    const __m128i zero = _mm_setzero_si128();
    return add_pairs(_mm_madd_epi16(_mm_unpacklo_epi8(pixels, zero), coef),
                     _mm_madd_epi16(_mm_unpackhi_epi8(pixels, zero), coef));
}

// Eight pixels of one row: their luma, and four pairs' chroma as U, V in 16 bits.
template <bool rgbx>
inline void row8(const uint8_t* s, uint8_t* y, int16_t* c) {
    const __m128i zero = _mm_setzero_si128();
    // Coefficients in the pixel's byte order.
    auto coef = [](int r, int g, int b) {
        return rgbx ? _mm_setr_epi16(short(r), short(g), short(b), 0, short(r), short(g), short(b), 0)
                    : _mm_setr_epi16(short(b), short(g), short(r), 0, short(b), short(g), short(r), 0);
    };
    const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
    const __m128i ycoef = coef(yr, yg, yb);
    const __m128i yadd = _mm_set1_epi32(half + (16 << bits));
    const __m128i l0 = _mm_srai_epi32(_mm_add_epi32(dot4(a0, ycoef), yadd), bits);
    const __m128i l1 = _mm_srai_epi32(_mm_add_epi32(dot4(a1, ycoef), yadd), bits);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(y), _mm_packus_epi16(_mm_packs_epi32(l0, l1), zero));
    // Each pair's two pixels added: pairs 0 and 1, then 2 and 3, as 16-bit channel sums.
    const __m128i p0 = _mm_unpacklo_epi8(a0, zero), p1 = _mm_unpackhi_epi8(a0, zero);
    const __m128i p2 = _mm_unpacklo_epi8(a1, zero), p3 = _mm_unpackhi_epi8(a1, zero);
    const __m128i q01 = _mm_add_epi16(_mm_unpacklo_epi64(p0, p1), _mm_unpackhi_epi64(p0, p1));
    const __m128i q23 = _mm_add_epi16(_mm_unpacklo_epi64(p2, p3), _mm_unpackhi_epi64(p2, p3));
    const __m128i ucoef = coef(ur, ug, ub), vcoef = coef(vr, vg, vb);
    const __m128i cadd = _mm_set1_epi32(1 << (pair_shift - 1));
    const __m128i u = _mm_srai_epi32(
        _mm_add_epi32(add_pairs(_mm_madd_epi16(q01, ucoef), _mm_madd_epi16(q23, ucoef)), cadd), pair_shift);
    const __m128i v = _mm_srai_epi32(
        _mm_add_epi32(add_pairs(_mm_madd_epi16(q01, vcoef), _mm_madd_epi16(q23, vcoef)), cadd), pair_shift);
    const __m128i uv = _mm_or_si128(_mm_and_si128(u, _mm_set1_epi32(0xffff)), _mm_slli_epi32(v, 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(c), uv);
}

// Eight chroma values of one output row from the eight rows around it.
inline void filter8(const int16_t* const rows[8], int x, uint8_t* d) {
    auto pair = [](int a, int b) { return _mm_set1_epi32(int((uint32_t(uint16_t(b)) << 16) | uint16_t(a))); };
    const __m128i t01 = pair(taps[0], taps[1]), t23 = pair(taps[2], taps[3]), t45 = pair(taps[4], taps[5]),
                  t67 = pair(taps[6], taps[7]);
    auto at = [x](const int16_t* row) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)); };
    const __m128i r0 = at(rows[0]), r1 = at(rows[1]), r2 = at(rows[2]), r3 = at(rows[3]), r4 = at(rows[4]),
                  r5 = at(rows[5]), r6 = at(rows[6]), r7 = at(rows[7]);
    const __m128i start = _mm_set1_epi32((128 << out_shift) + (1 << (out_shift - 1)));
    __m128i lo = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(r0, r1), t01), _mm_madd_epi16(_mm_unpacklo_epi16(r2, r3), t23));
    __m128i hi = _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(r0, r1), t01), _mm_madd_epi16(_mm_unpackhi_epi16(r2, r3), t23));
    lo = _mm_add_epi32(lo, _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(r4, r5), t45), _mm_madd_epi16(_mm_unpacklo_epi16(r6, r7), t67)));
    hi = _mm_add_epi32(hi, _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(r4, r5), t45), _mm_madd_epi16(_mm_unpackhi_epi16(r6, r7), t67)));
    lo = _mm_srai_epi32(_mm_add_epi32(lo, start), out_shift);
    hi = _mm_srai_epi32(_mm_add_epi32(hi, start), out_shift);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(_mm_packs_epi32(lo, hi), _mm_setzero_si128()));
}
#endif

// One row: its luma, and each pair's chroma for the rows' filter.
template <bool rgbx>
void convert_row(const uint8_t* s, uint8_t* y, int16_t* c, int width) {
    constexpr int r = red_at<rgbx>, b = blue_at<rgbx>;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 8 <= width; x += 8) row8<rgbx>(s + 4 * x, y + x, c + x);
#endif
    for (; x + 1 < width; x += 2) {
        const uint8_t* a = s + 4 * x;
        y[x] = luma<rgbx>(a);
        y[x + 1] = luma<rgbx>(a + 4);
        const int sb = a[b] + a[4 + b], sg = a[1] + a[5], sr = a[r] + a[4 + r];
        c[x] = pair_chroma(ur, ug, ub, sr, sg, sb);
        c[x + 1] = pair_chroma(vr, vg, vb, sr, sg, sb);
    }
}

template <bool rgbx>
void to_nv12(const uint8_t* src, int src_stride, uint8_t* y, int y_stride, uint8_t* uv, int uv_stride, int width,
             int height) {
    if (width < 2 || height < 2) return;
    // The last eight rows' pair chroma; kept for the thread's next frame, so no frame allocates.
    thread_local std::vector<int16_t> ring;
    const size_t row_values = size_t(width + 7) & ~size_t(7);
    if (ring.size() < 8 * row_values) ring.assign(8 * row_values, 0);
    auto ring_row = [&](int row) { return ring.data() + size_t(row & 7) * row_values; };
    int next = 0;  // the next source row to take
    for (int k = 0; k < height / 2; ++k) {
        // Chroma row k stands for rows 2k and 2k+1; its filter reaches three rows above and four below.
        const int last = std::min(2 * k + 4, height - 1);
        for (; next <= last; ++next)
            convert_row<rgbx>(src + size_t(next) * size_t(src_stride), y + size_t(next) * size_t(y_stride),
                              ring_row(next), width);
        const int16_t* rows[8];
        for (int i = 0; i < 8; ++i) rows[i] = ring_row(std::clamp(2 * k - 3 + i, 0, height - 1));
        uint8_t* d = uv + size_t(k) * size_t(uv_stride);
        int x = 0;
#if defined(__SSE2__)
        for (; x + 8 <= width; x += 8) filter8(rows, x, d + x);
#endif
        for (; x + 1 < width; x += 2) {
            d[x] = filtered(rows, x);
            d[x + 1] = filtered(rows, x + 1);
        }
    }
}

}  // namespace

void bgrx_to_nv12_709(const uint8_t* src, int src_stride, uint8_t* y, int y_stride, uint8_t* uv, int uv_stride,
                      int width, int height) {
    to_nv12<false>(src, src_stride, y, y_stride, uv, uv_stride, width, height);
}

void rgbx_to_nv12_709(const uint8_t* src, int src_stride, uint8_t* y, int y_stride, uint8_t* uv, int uv_stride,
                      int width, int height) {
    to_nv12<true>(src, src_stride, y, y_stride, uv, uv_stride, width, height);
}
