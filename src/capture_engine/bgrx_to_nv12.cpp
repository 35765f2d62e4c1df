#include "bgrx_to_nv12.h"

#include <cstddef>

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

// Chroma from a 2x2 block's channel sums.
inline uint8_t chroma(int cr, int cg, int cb, int r, int g, int b) {
    return uint8_t(128 + ((cr * r + cg * g + cb * b + 4 * half) >> (bits + 2)));
}

#if defined(__SSE2__)
// Four pixels' weighted channel sums as 32-bit lanes.
inline __m128i dot4(__m128i pixels, __m128i coef) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi8(pixels, zero), coef);
    __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi8(pixels, zero), coef);
    lo = _mm_shuffle_epi32(_mm_add_epi32(lo, _mm_srli_epi64(lo, 32)), _MM_SHUFFLE(3, 1, 2, 0));
    hi = _mm_shuffle_epi32(_mm_add_epi32(hi, _mm_srli_epi64(hi, 32)), _MM_SHUFFLE(3, 1, 2, 0));
    return _mm_unpacklo_epi64(lo, hi);
}

// Two blocks' weighted sums (16-bit channel sums side by side) in lanes 0 and 1.
inline __m128i dot2(__m128i blocks, __m128i coef) {
    const __m128i m = _mm_madd_epi16(blocks, coef);
    return _mm_shuffle_epi32(_mm_add_epi32(m, _mm_srli_epi64(m, 32)), _MM_SHUFFLE(3, 1, 2, 0));
}

// Eight pixels of two rows: both rows' luma, four chroma pairs.
template <bool rgbx>
inline void convert8(const uint8_t* s0, const uint8_t* s1, uint8_t* y0, uint8_t* y1, uint8_t* uv) {
    const __m128i zero = _mm_setzero_si128();
    // Coefficients in the pixel's byte order.
    auto coef = [](int r, int g, int b) {
        return rgbx ? _mm_setr_epi16(short(r), short(g), short(b), 0, short(r), short(g), short(b), 0)
                    : _mm_setr_epi16(short(b), short(g), short(r), 0, short(b), short(g), short(r), 0);
    };
    const __m128i ycoef = coef(yr, yg, yb);
    const __m128i yadd = _mm_set1_epi32(half + (16 << bits));
    const __m128i ucoef = coef(ur, ug, ub);
    const __m128i vcoef = coef(vr, vg, vb);
    const __m128i cadd = _mm_set1_epi32(4 * half + (128 << (bits + 2)));
    auto luma8 = [&](__m128i lo, __m128i hi) {
        const __m128i a = _mm_srai_epi32(_mm_add_epi32(dot4(lo, ycoef), yadd), bits);
        const __m128i b = _mm_srai_epi32(_mm_add_epi32(dot4(hi, ycoef), yadd), bits);
        return _mm_packus_epi16(_mm_packs_epi32(a, b), zero);
    };
    const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s0));
    const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s0 + 16));
    const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s1));
    const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s1 + 16));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(y0), luma8(a0, a1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(y1), luma8(b0, b1));
    // Column pairs of both rows added, then each pair's two pixels.
    __m128i p0 = _mm_add_epi16(_mm_unpacklo_epi8(a0, zero), _mm_unpacklo_epi8(b0, zero));
    __m128i p1 = _mm_add_epi16(_mm_unpackhi_epi8(a0, zero), _mm_unpackhi_epi8(b0, zero));
    __m128i p2 = _mm_add_epi16(_mm_unpacklo_epi8(a1, zero), _mm_unpacklo_epi8(b1, zero));
    __m128i p3 = _mm_add_epi16(_mm_unpackhi_epi8(a1, zero), _mm_unpackhi_epi8(b1, zero));
    p0 = _mm_add_epi16(p0, _mm_srli_si128(p0, 8));
    p1 = _mm_add_epi16(p1, _mm_srli_si128(p1, 8));
    p2 = _mm_add_epi16(p2, _mm_srli_si128(p2, 8));
    p3 = _mm_add_epi16(p3, _mm_srli_si128(p3, 8));
    const __m128i q01 = _mm_unpacklo_epi64(p0, p1), q23 = _mm_unpacklo_epi64(p2, p3);
    const __m128i u = _mm_srai_epi32(_mm_add_epi32(_mm_unpacklo_epi64(dot2(q01, ucoef), dot2(q23, ucoef)), cadd), bits + 2);
    const __m128i v = _mm_srai_epi32(_mm_add_epi32(_mm_unpacklo_epi64(dot2(q01, vcoef), dot2(q23, vcoef)), cadd), bits + 2);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(uv), _mm_packus_epi16(_mm_or_si128(u, _mm_slli_epi32(v, 16)), zero));
}
#endif


template <bool rgbx>
void to_nv12(const uint8_t* src, int src_stride, uint8_t* y, int y_stride, uint8_t* uv, int uv_stride, int width,
             int height) {
    constexpr int r = red_at<rgbx>, b = blue_at<rgbx>;
    for (int row = 0; row + 1 < height; row += 2) {
        const uint8_t* s0 = src + size_t(row) * size_t(src_stride);
        const uint8_t* s1 = s0 + src_stride;
        uint8_t* y0 = y + size_t(row) * size_t(y_stride);
        uint8_t* y1 = y0 + y_stride;
        uint8_t* d = uv + size_t(row / 2) * size_t(uv_stride);
        int x = 0;
#if defined(__SSE2__)
        for (; x + 8 <= width; x += 8) convert8<rgbx>(s0 + 4 * x, s1 + 4 * x, y0 + x, y1 + x, d + x);
#endif
        for (; x + 1 < width; x += 2) {
            const uint8_t* a = s0 + 4 * x;
            const uint8_t* c = s1 + 4 * x;
            y0[x] = luma<rgbx>(a);
            y0[x + 1] = luma<rgbx>(a + 4);
            y1[x] = luma<rgbx>(c);
            y1[x + 1] = luma<rgbx>(c + 4);
            const int sb = a[b] + a[4 + b] + c[b] + c[4 + b], sg = a[1] + a[5] + c[1] + c[5],
                      sr = a[r] + a[4 + r] + c[r] + c[4 + r];
            d[x] = chroma(ur, ug, ub, sr, sg, sb);
            d[x + 1] = chroma(vr, vg, vb, sr, sg, sb);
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
