import { previewScale } from './responsive-preview.component';
import { themeProperties } from './display-theme.service';

describe('the preview scale', () => {
  it.each([
    [960, 540, 0.5],
    [3840, 2160, 1],
    [960, 1080, 0.5],
    [1920, 270, 0.25],
  ])('of 1920 x 1080 in %i x %i is %d', (width, height, scale) => {
    expect(previewScale(width, height, 1920, 1080)).toBe(scale);
  });
});

describe('the theme properties', () => {
  it('set every colour, and the active match with the primary one', () => {
    const properties = Object.fromEntries(themeProperties({ primary: '#111', text: '#222', eliminationBoxText: '#333' }));
    expect(properties).toEqual({
      '--color-external-primary': '#111',
      '--color-external-active-match': '#111',
      '--color-external-text': '#222',
      '--color-external-elimination-box-text': '#333',
    });
  });
});
