import { TestBed } from '@angular/core/testing';
import { describe, expect, it } from 'vitest';

import { provideDisplayTranslations } from '../testing/display-translations';
import { WidgetNoticeComponent } from './widget-notice.component';

describe('WidgetNoticeComponent', () => {
  it('names the type it stands for, as text', () => {
    TestBed.configureTestingModule({ providers: [provideDisplayTranslations()] });
    const fixture = TestBed.createComponent(WidgetNoticeComponent);
    fixture.componentRef.setInput('type', '<b>clock</b>');
    fixture.detectChanges();
    const host = fixture.nativeElement as HTMLElement;
    expect(host.textContent).toBe('Unknown widget type: <b>clock</b>');
    expect(host.querySelector('b')).toBeNull();
  });
});
