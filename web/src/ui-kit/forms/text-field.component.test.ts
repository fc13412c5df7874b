import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { TestbedHarnessEnvironment } from '@angular/cdk/testing/testbed';
import { FormControl, FormGroup, ReactiveFormsModule, Validators } from '@angular/forms';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';

import { TextFieldComponent } from './text-field.component';
import { QorTextFieldHarness } from './text-field.harness';
import { TextareaComponent } from './textarea.component';

const ERROR_TEXTS = {
  'COMMON-FORM_ERRORS-required': 'This field is required',
  'COMMON-FORM_ERRORS-minlength': 'At least {{requiredLength}} characters',
  'COMMON-FORM_ERRORS-empty': '',
  'NAME': 'Name',
};

@Component({
  imports: [ReactiveFormsModule, TextFieldComponent, TextareaComponent],
  template: `
    <qor-text-field label="NAME" [formControl]="name()" placeholder="Ann Smith" />
    <form [formGroup]="group">
      <qor-text-field label="AGE" type="number" formControlName="age" class="small" size="small" />
      <qor-textarea label="NOTE" formControlName="note" placeholder="NAME" />
    </form>
  `,
})
class FieldsHost {
  readonly name = signal(new FormControl('', [Validators.required, Validators.minLength(3)]));
  readonly group = new FormGroup({
    age: new FormControl<number | null>(30),
    note: new FormControl('first line'),
  });
}

async function setUp() {
  TestBed.configureTestingModule({ providers: [provideTranslateService()] });
  const translate = TestBed.inject(TranslateService);
  translate.setTranslation('en', ERROR_TEXTS);
  translate.use('en');
  const fixture = TestBed.createComponent(FieldsHost);
  await fixture.whenStable();
  const loader = TestbedHarnessEnvironment.loader(fixture);
  const [name, age, note] = await loader.getAllHarnesses(QorTextFieldHarness);
  return { fixture, host: fixture.componentInstance, element: fixture.nativeElement as HTMLElement, name, age, note };
}

describe('qor-text-field', () => {
  it('shows no error before the first change, and the first error with a text once typed and cleared', async () => {
    const { host, name } = await setUp();
    expect(host.name().invalid).toBe(true);
    expect(await name.getErrorText()).toBe('');

    await name.setValue('Al');
    expect(await name.getErrorText()).toBe('At least 3 characters');

    await name.setValue('');
    expect(host.name().errors).toEqual({ required: true });
    expect(await name.getErrorText()).toBe('This field is required');
  });

  it.each([
    { what: 'without a text', errors: { unknownRule: true, required: true }, text: 'This field is required' },
    { what: 'with an empty text', errors: { empty: true, required: true }, text: 'This field is required' },
    { what: 'only errors without a text', errors: { unknownRule: true }, text: '' },
  ])('passes over an error $what to the next one, never showing a key', async ({ errors, text }) => {
    const { fixture, host, name } = await setUp();
    await name.setValue('x');
    host.name().setErrors(errors);
    await fixture.whenStable();
    expect(await name.getErrorText()).toBe(text);
  });

  it('edits the bound form control and follows one the page swaps in', async () => {
    const { fixture, host, name } = await setUp();
    await name.setValue('Anna');
    expect(host.name().value).toBe('Anna');
    expect(host.name().touched).toBe(true);

    host.name.set(new FormControl('Bert'));
    await fixture.whenStable();
    expect(await name.getValue()).toBe('Bert');
    await name.setValue('Carla');
    expect(host.name().value).toBe('Carla');
  });

  it('shows its label through the autofill fix and the placeholder as given', async () => {
    const { element, name } = await setUp();
    expect(await name.getLabel()).toBe('N\u0430me');
    expect(element.querySelector('input')?.placeholder).toBe('Ann\u00a0Smith');
  });

  it('gives a number from a number field, nothing while empty, and follows the form state', async () => {
    const { fixture, host, age } = await setUp();
    const ageControl = host.group.controls.age;
    expect(await age.getValue()).toBe('30');
    await age.setValue('42');
    expect(ageControl.value).toBe(42);
    await age.setValue('');
    expect(ageControl.value).toBeNull();

    ageControl.disable();
    await fixture.whenStable();
    expect(await age.isDisabled()).toBe(true);
  });

  it('takes its size class from the page', async () => {
    const { element } = await setUp();
    const frames = [...element.querySelectorAll('qor-field-frame')].map((frame) => [...frame.classList].sort());
    expect(frames[0]).toEqual(expect.arrayContaining(['large', 'wide']));
    expect(frames[1]).toEqual(expect.arrayContaining(['small']));
    expect(frames[1]).not.toContain('wide');
  });
});

describe('qor-textarea', () => {
  it('edits its control and translates its placeholder', async () => {
    const { host, element, note } = await setUp();
    expect(await note.getValue()).toBe('first line');
    await note.setValue('one\ntwo');
    expect(host.group.controls.note.value).toBe('one\ntwo');
    expect(element.querySelector('textarea')?.placeholder).toBe('Name');
  });
});
