import { describe, expect, it } from 'vitest';

import { LARGEST_IMAGE_BYTES, uploadRefusal } from './media-upload-rules';

describe('media library uploads', () => {
  it.each([
    { type: 'image/png', size: 1_000, refusal: undefined },
    { type: 'image/svg+xml', size: LARGEST_IMAGE_BYTES, refusal: undefined },
    { type: 'image/jpeg', size: LARGEST_IMAGE_BYTES + 1, refusal: 'DISPLAY-MEDIA-TOO_LARGE' },
    { type: 'text/html', size: 10, refusal: 'DISPLAY-MEDIA-NOT_AN_IMAGE' },
    { type: '', size: 10, refusal: 'DISPLAY-MEDIA-NOT_AN_IMAGE' },
  ])('a $type file of $size bytes', ({ type, size, refusal }) => {
    expect(uploadRefusal({ type, size })).toBe(refusal);
  });
});
