import { describe, expect, it } from 'vitest';

import type { DisplayAttachment } from '../../../config/display/qor-display-config';
import { attachmentSource } from './attachment-source';

const SVG_URL = 'data:image/svg+xml;base64,PHN2Zz4=';

describe('attachmentSource', () => {
  it.each<[string, DisplayAttachment | undefined, string | undefined]>([
    ['a data URL of bare Base64', { content_type: 'image/png', data: 'iVBORw0K' }, 'data:image/png;base64,iVBORw0K'],
    ['a stored data URL as it is', { content_type: 'image/svg+xml', data: SVG_URL }, SVG_URL],
    ['nothing for what is no image', { content_type: 'text/html', data: 'PGgxPg==' }, undefined],
    ['nothing for empty data', { content_type: 'image/png', data: '' }, undefined],
    ['nothing for no attachment', undefined, undefined],
  ])('gives %s', (_case, attachment, expected) => {
    expect(attachmentSource(attachment)).toBe(expected);
  });
});
