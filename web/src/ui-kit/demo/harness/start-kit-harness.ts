import { provideZonelessChangeDetection } from '@angular/core';
import { bootstrapApplication } from '@angular/platform-browser';
import { provideTranslateService } from '@ngx-translate/core';

import { loadEngine } from '../../../engine/engine-module-loader';
import { KitHarnessComponent } from './kit-harness.component';

/** Starts the kit page in place of the harness's own content; the score boxes count through the engine. */
export async function startKitHarness(): Promise<unknown> {
  await loadEngine();
  // Like the host page of the product, whose root element carries the style sheet's scope.
  document.documentElement.classList.add('qor');
  document.body.replaceChildren(document.createElement('qor-kit-harness'));
  return bootstrapApplication(KitHarnessComponent, {
    providers: [provideZonelessChangeDetection(), provideTranslateService()],
  });
}
