import { TestBed } from '@angular/core/testing';
import { describe, expect, it } from 'vitest';

import type { DisplayAttachment, DisplayTheme, DisplayWidget } from '../../../config/display/qor-display-config';
import { ImageWidgetComponent } from './image-widget.component';

const attachments: Record<string, DisplayAttachment> = {
  'dark.png': { content_type: 'image/png', data: 'ZGFyaw==' },
  'light.png': { content_type: 'image/png', data: 'bGlnaHQ=' },
  'page.html': { content_type: 'text/html', data: 'PGgxPg==' },
};

function imageOf(options: Record<string, unknown>, dark: boolean | undefined): string | null {
  const widget: DisplayWidget = { _id: 'i1', type: 'image', x: 0, y: 0, cols: 2, rows: 2, options };
  const theme = dark === undefined ? undefined : ({ _id: 't', name: 't', dark, colors: {} } as DisplayTheme);
  const fixture = TestBed.createComponent(ImageWidgetComponent);
  fixture.componentRef.setInput('config', widget);
  fixture.componentRef.setInput('theme', theme);
  fixture.componentRef.setInput('attachments', attachments);
  fixture.detectChanges();
  return (fixture.nativeElement as HTMLElement).querySelector('img')?.getAttribute('src') ?? null;
}

const both = { imageDataDarkBg: 'dark.png', imageDataLightBg: 'light.png' };

describe('ImageWidgetComponent', () => {
  it.each<[string, Record<string, unknown>, boolean | undefined, string | null]>([
    ['the dark-background image on a dark theme', both, true, 'data:image/png;base64,ZGFyaw=='],
    ['the light-background image on a light theme', both, false, 'data:image/png;base64,bGlnaHQ='],
    ['the light-background image without a theme', both, undefined, 'data:image/png;base64,bGlnaHQ='],
    ['the stored address for a missing attachment', { imageDataDarkBg: 'gone.png', url: 'logo.svg' }, true, 'logo.svg'],
    ['nothing without attachment or address', { imageDataDarkBg: 'gone.png' }, true, null],
    ['nothing for an attachment that is no image', { imageDataDarkBg: 'page.html', url: 'logo.svg' }, true, null],
  ])('draws %s', (_case, options, dark, expected) => {
    expect(imageOf(options, dark)).toBe(expected);
  });
});
