import { Component } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideTranslateService } from '@ngx-translate/core';

import { InfoBoxComponent } from '../layout/info-box.component';
import { FormAreaComponent } from './form-area.component';
import { FormRowComponent } from './form-row.component';
import { SafariAutocompleteFixPipe } from './safari-autocomplete-fix.pipe';

describe('safariAutocompleteFix', () => {
  const pipe = new SafariAutocompleteFixPipe();

  it.each([
    { text: 'Team name', fixed: 'Te\u0430m\u00a0name' },
    { text: 'First Last name', fixed: 'First\u00a0L\u0430st\u00a0name' },
    { text: 'E-mail', fixed: 'E-m\u0430il' },
    { text: 'Club', fixed: 'Club' },
    { text: '', fixed: '' },
    { text: null, fixed: '' },
  ])('"$text" becomes "$fixed"', ({ text, fixed }) => expect(pipe.transform(text)).toBe(fixed));
});

@Component({
  imports: [FormAreaComponent, FormRowComponent, InfoBoxComponent],
  template: `
    <qor-form-area headline="SETTINGS" [showHelp]="true" (helpClicked)="help = help + 1">
      <span class="qor-form-area-header">extra</span>
      <qor-info-box message="NOTE" />
      <qor-form-row label="NAME" explanation="NAME_TEXT"><input class="name" /></qor-form-row>
      <qor-form-row><input class="bare" /></qor-form-row>
    </qor-form-area>
  `,
})
class FormHost {
  help = 0;
}

describe('qor-form-area and qor-form-row', () => {
  it('lays out header, info box and form; rows drop the label column without texts', async () => {
    TestBed.configureTestingModule({ providers: [provideTranslateService()] });
    const fixture = TestBed.createComponent(FormHost);
    await fixture.whenStable();
    const area = (fixture.nativeElement as HTMLElement).querySelector('qor-form-area')!;
    expect([...area.children].map((child) => child.tagName)).toEqual(['HEADER', 'QOR-INFO-BOX', 'FORM']);
    expect(area.querySelector('header')?.textContent).toBe('SETTINGSextrainfo');
    const rows = [...area.querySelectorAll('qor-form-row')];
    expect(rows.map((row) => row.querySelector('.texts')?.textContent ?? null)).toEqual(['NAMENAME_TEXT', null]);

    area.querySelector<HTMLElement>('.help button')?.click();
    expect(fixture.componentInstance.help).toBe(1);

    const submit = new Event('submit', { cancelable: true });
    area.querySelector('form')?.dispatchEvent(submit);
    expect(submit.defaultPrevented).toBe(true);
  });
});
