import { Dialog } from '@angular/cdk/dialog';
import { ApplicationRef } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { provideDialogDefaults } from '../../ui-kit/dialogs/provide-dialog-defaults';
import checkInEnglish from '../../../assets/i18n/check-in/en.json';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { chooseStagesToStart } from './start-disciplines-dialog.component';

describe('app-start-disciplines-dialog', () => {
  const rows = [
    { stageId: 'a', label: '[S] Singles' },
    { stageId: 'b', label: '[D] Doubles' },
  ];

  beforeEach(() => TestBed.configureTestingModule({ providers: [provideDialogDefaults(), provideEnglishTranslations(checkInEnglish)] }));
  afterEach(() => TestBed.inject(Dialog).closeAll());

  async function open() {
    const chosen = chooseStagesToStart(TestBed.inject(Dialog), rows);
    const app = TestBed.inject(ApplicationRef);
    const settle = async () => {
      app.tick();
      await app.whenStable();
    };
    await settle();
    const dialog = document.querySelector('app-start-disciplines-dialog') as HTMLElement;
    const startButton = () => dialog.querySelector<HTMLButtonElement>('qor-button.start button')!;
    const allBox = () => dialog.querySelector<HTMLInputElement>('qor-checkbox.all input')!;
    return { chosen, dialog, settle, startButton, allBox };
  }

  it('starts with nothing chosen and start disabled; a row click chooses it and start returns it', async () => {
    const { chosen, dialog, settle, startButton, allBox } = await open();
    expect(dialog.querySelector('h2')?.textContent).toBe('Start Disciplines');
    expect(startButton().disabled).toBe(true);
    expect(allBox().checked).toBe(false);
    dialog.querySelectorAll<HTMLElement>('.stage-row td.discipline')[1].click();
    await settle();
    expect(startButton().disabled).toBe(false);
    startButton().click();
    expect(await chosen).toEqual(['b']);
  });

  it('the header box chooses all, then none', async () => {
    const { chosen, dialog, settle, startButton, allBox } = await open();
    allBox().click();
    await settle();
    expect(allBox().checked).toBe(true);
    expect(dialog.querySelectorAll('.stage-row.selected').length).toBe(2);
    allBox().click();
    await settle();
    expect(startButton().disabled).toBe(true);
    allBox().click();
    await settle();
    startButton().click();
    expect(await chosen).toEqual(['a', 'b']);
  });
});
