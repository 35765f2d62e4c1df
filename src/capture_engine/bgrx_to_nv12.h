#pragma once
// 32-bit pixels to NV12 with the BT.709 matrix in limited range, as the
// engine's renderer writes its pictures. Width and height even; the chroma is
// filtered as FFmpeg's own conversion filters it (pairs of a row averaged, the
// rows halved with its bicubic filter), so files match swscale's. The fourth
// byte of a pixel is ignored.

#include <cstdint>

// Bytes B, G, R, x: the X server's layout.
void bgrx_to_nv12_709(const uint8_t* src, int src_stride, uint8_t* y, int y_stride, uint8_t* uv, int uv_stride,
                      int width, int height);
// Bytes R, G, B, x: the webcam's RGBA frames.
void rgbx_to_nv12_709(const uint8_t* src, int src_stride, uint8_t* y, int y_stride, uint8_t* uv, int uv_stride,
                      int width, int height);
