import { ChangeDetectionStrategy, Component, computed, effect, inject } from '@angular/core';
import { toSignal } from '@angular/core/rxjs-interop';
import { FormControl, FormGroup, ReactiveFormsModule, Validators, type AbstractControl, type ValidationErrors } from '@angular/forms';
import { TranslatePipe } from '@ngx-translate/core';
import { map, merge } from 'rxjs';

import { ResultPageService } from '../../app/result-page/result-page.service';
import type { ResultPageState } from '../../app/result-page/result-page-state';
import { AppConfigService } from '../../config/app-config.service';
import { toSlug } from '../../engine/helpers/to-slug';
import { ButtonComponent } from '../../ui-kit/buttons/button.component';
import { MarkdownComponent } from '../../ui-kit/content/markdown.component';
import { FormAreaComponent } from '../../ui-kit/forms/form-area.component';
import { TextFieldComponent } from '../../ui-kit/forms/text-field.component';
import { LogoUploadComponent } from './logo-upload.component';
import { DuplicateSlugValidator, slugCharacters, slugMinLength } from './slug-validators';

function nameRequired(control: AbstractControl<string>): ValidationErrors | null {
  return (control.value ?? '').trim().length >= 1 ? null : { required: true };
}

/** The public result page: its address while there is none yet, its name, and its header logos. */
@Component({
  selector: 'app-result-page',
  imports: [ButtonComponent, FormAreaComponent, LogoUploadComponent, MarkdownComponent, ReactiveFormsModule, TextFieldComponent, TranslatePipe],
  templateUrl: './results-page.component.html',
  styleUrl: './results-page.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class ResultsPageComponent {
  private readonly pages = inject(ResultPageService);
  protected readonly liveUrl = inject(AppConfigService).getLiveResultsUrl();
  protected readonly state = this.pages.state;
  protected readonly hasPage = computed(() => this.state()._id !== '');
  private readonly duplicate = new DuplicateSlugValidator((slug) => this.pages.checkSlug(slug));
  protected readonly form = new FormGroup({
    slug: new FormControl('', {
      nonNullable: true,
      validators: [Validators.required, slugMinLength, slugCharacters],
      asyncValidators: (control) => this.duplicate.validate(control as AbstractControl<string>),
    }),
    name: new FormControl('', { nonNullable: true, validators: nameRequired }),
  });
  private readonly changes = toSignal(merge(this.form.valueChanges, this.form.statusChanges).pipe(map(() => ({ ...this.form.getRawValue(), status: this.form.status }))), {
    initialValue: { ...this.form.getRawValue(), status: this.form.status },
  });
  protected readonly slugSample = computed(() => {
    const typed = this.changes().slug;
    return typed.trim() === '' ? undefined : toSlug(typed);
  });
  protected readonly saveDisabled = computed(() => {
    const { status } = this.changes();
    if (!this.state().loaded) return true;
    const name = this.form.controls.name;
    if (this.hasPage()) return name.invalid || name.disabled;
    return status !== 'VALID';
  });

  constructor() {
    effect(() => this.follow(this.state()));
  }

  protected save(): void {
    const { slug, name } = this.form.controls;
    if (this.hasPage()) {
      if (name.invalid) return;
      name.disable();
      this.pages.update(name.value.trim()).subscribe((done) => {
        if (!done) name.enable();
      });
      return;
    }
    if (this.form.invalid) return;
    this.form.disable();
    this.pages.create(toSlug(slug.value), name.value.trim()).subscribe((done) => {
      if (!done) this.form.enable();
    });
  }

  /** The form follows the page: emptied while unknown, the address locked once the page exists. */
  private follow(state: ResultPageState): void {
    const { slug, name } = this.form.controls;
    if (!state.loaded) {
      this.form.reset({ slug: '', name: '' });
      this.form.disable();
    } else if (state._id !== '') {
      slug.setValue(state.slug);
      slug.disable();
      name.setValue(state.name);
      name.enable();
    } else {
      this.form.setValue({ slug: state.slug, name: state.name });
      this.form.enable();
    }
  }
}
