import { ChangeDetectionStrategy, Component, effect, inject } from '@angular/core';
import { takeUntilDestroyed } from '@angular/core/rxjs-interop';
import { ActivatedRoute, Router } from '@angular/router';

import { AuthenticationService } from '../authentication.service';
import { LoginFormComponent } from './login-form.component';
import { urlViewOf, viewFromUrl } from './login-url';

/** The sign-in page: the form in a card; the step shown follows the URL's `view` and is written back to it. */
@Component({
  selector: 'app-login',
  imports: [LoginFormComponent],
  template: '<div class="card"><app-login-form (success)="onSuccess()" /></div>',
  styleUrl: './login.component.css',
  changeDetection: ChangeDetectionStrategy.OnPush,
})
export class LoginComponent {
  private readonly auth = inject(AuthenticationService);
  private readonly router = inject(Router);
  private readonly route = inject(ActivatedRoute);

  constructor() {
    void this.auth.initialize();
    this.route.queryParamMap.pipe(takeUntilDestroyed()).subscribe((params) => {
      const view = viewFromUrl(params.get('view'), this.auth.pendingUsername());
      if (view === undefined) {
        this.auth.resetLoginFlow();
      } else {
        this.auth.changeViewState(view);
      }
    });
    effect(() => {
      const wanted = urlViewOf(this.auth.viewState());
      if (this.route.snapshot.queryParamMap.get('view') !== wanted) {
        void this.router.navigate([], {
          relativeTo: this.route,
          queryParams: { view: wanted },
          queryParamsHandling: 'merge',
        });
      }
    });
  }

  protected onSuccess(): void {
    void this.router.navigateByUrl('/list');
  }
}
